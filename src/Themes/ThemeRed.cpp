// Red: oversize wild, scatter and leading symbols on a plain strip; three fountains play in free spins.

#include "engine/effects/GridNode.h"
#include "engine/effects/ParticleSystem.h"
#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/KitTheme.h"

namespace valtoria {
namespace {

const FrameSet kNotifyFrames{"scatter_notify/{}.png", 18};
const FrameSet kScatterFrames{"scatter/{}.png", 36};
const FrameSet kWildFrames{"wild/{}.png", 36};

constexpr Seconds kPauseAfterShow = 3s;
constexpr float kFountainInset = 50;
constexpr int kFountainZ = 2;

const ThemeInfo kInfo{
    .id = 27,
    .symbols = 11,
    .specialKeys = {kWild, kScatter, kDiamond},
    .big_pic = {kScatter, kWild, 0, 1, 2},
    .orbitSet = {0, 1, 2},
    .anticipation = Anticipate::reel(4).after(2, 3),
    .frameAnimate = {kNotifyFrames, kScatterFrames, kWildFrames},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {1, 5}, kUnlessResult}, {{kWild}, {1}, kUnlessResult}},
                  .oncePerReel = {{kScatter}}},
    .normalKeys = std::pair{3, 10},
    .oversize = {.belowItemZ = 2},
    .scatterNotify = {kNotifyFrames, Neighbours::below},
    .scatterWin = {kScatterFrames, Neighbours::below, kPauseAfterShow},
    .wild = {kWildFrames, Neighbours::below, kPauseAfterShow},
    .resumesWithoutBoard = true,
};

}  // namespace

class ThemeRed : public KitTheme {
public:
    void ctor() { KitTheme::ctor(kInfo, kRules); }

    /// The separators are dressed at every free spin, the fountains once a run.
    void enterFreeSpin() override {
        dressSeparators(*this, true);
        KitTheme::enterFreeSpin();
    }

protected:
    void showFreeBack() override { playParticle(); }

    void hideFreeBack() override { dressSeparators(*this, false); }

private:
    /// The fountains stand on the theme layer itself, so that the big-win shake leaves them still.
    void playParticle() {
        for (const float x : {kFountainInset, kDesignSize.width - kFountainInset, kDesignCenter.x}) {
            asDressing(add(create<ParticleSystem>(getPic("freespin/f_p_1.plist")), {x, 0}, kFountainZ))
                ->setName("fountain");
        }
    }
};

template Handle<Theme> makeTheme<ThemeRed>();

}  // namespace valtoria
