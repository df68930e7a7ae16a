// The reduced edition's Buffalo: only the buffalo is oversize, shows are picture sequences, and horses run in free
// spins.

#include "src/Themes/ThemeBuffalo.h"

#include "engine/effects/GridNode.h"
#include "src/Themes/kit/Dressing.h"

namespace valtoria {
namespace reduced {
namespace {

constexpr Symbol kBuffalo{0};
constexpr Seconds kPauseAfterShow = 3s;
constexpr int kPlainZ = 1;
constexpr int kSpinningBuffaloZ = 10;

const FrameSet kHorseFrames{"freespin/horse/{}.png", 36};
const FrameSet kLightFrames{"freespin/light/{}.png", 36};

// The third value of a show is its pause: the two winning shows hold back the next automatic spin
// for 3 seconds, while the landing show leaves it as it was.
const ThemeRules kRules{
    .placement = {.bans = {{{kBuffalo}, {}, kFillerAbove}}},
    .normalKeys = std::pair{3, 9},
    .scatterNotify = {FrameSet{"scatter1/{}.png", 18}, Neighbours::aboveAndBelow},
    .scatterWin = {FrameSet{"scatter2/{}.png", 36}, Neighbours::aboveAndBelow, kPauseAfterShow},
    .wild = {FrameSet{"wild/{}.png", 36}, Neighbours::wholeReel, kPauseAfterShow},
    .resetsPause = false,
};

}  // namespace

// The base needs its namespace spelled out, since the bare name here means this class.
class ThemeBuffalo : public valtoria::ThemeBuffalo {
public:
    void ctor() {
        static const ThemeInfo kInfo = describe({kBuffalo}, {kHorseFrames, kLightFrames});
        // Calls `KitTheme` directly, past the immediate base, so that the information and rules
        // given here are the ones set up.
        KitTheme::ctor(kInfo, kRules);
    }

protected:
    int refillOrder(Symbol key, const Refill& refill) const override {
        if (key != kBuffalo) return kPlainZ;
        if (refill.isResult()) return KitTheme::refillOrder(key, refill);
        // Of the cells outside the result, only a buffalo landing just before it is raised to 10,
        // over the plain symbols at 1.
        return refill.landingIndex == Refill::kBeforeResult ? kSpinningBuffaloZ : kPlainZ;
    }

    void showFreeBack() override {
        dressSides(*this, true);
        // The light, at 4, is drawn over the horses at 3.
        addLoop(kHorseFrames, "flyBird", kDesignCenter, 3);
        addLoop(kLightFrames, "freelight", kDesignCenter, 4);
    }

    void hideFreeBack() override { dressSides(*this, false); }

private:
    void addLoop(const FrameSet& frames, std::string name, Vec2 position, int z) {
        const auto loop = asDressing(addFrameAnimation(*shakyNode, frames, position, {.ending = Ending::loop}).node);
        loop->setName(std::move(name));
        loop->setZOrder(z);
    }
};

}  // namespace reduced

// Instantiated here, where the class is complete; the registry can then name the function with
// only a forward declaration.
template Handle<Theme> makeTheme<reduced::ThemeBuffalo>();

}  // namespace valtoria
