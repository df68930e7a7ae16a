// Moon: a sun and a moon are wild, and their chain from reel 1 wins the free spins, in which both shine beside the
// reels.

#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/WildChainTheme.h"

namespace valtoria {
namespace {

constexpr Seconds kPauseAfterShow = 3s;

const FrameSet kSunFrames{"freespin/sun/{}.png", 24};
const FrameSet kMoonFrames{"freespin/moon/{}.png", 24};

struct WildFrames {
    FrameSet notify;
    FrameSet win;
};
const WildFrames kWildFrames{{"wild_notify/{}.png", 18}, {"wild/{}.png", 36}};
const WildFrames kVildFrames{{"vild_notify/{}.png", 18}, {"vild/{}.png", 36}};

const ThemeInfo kInfo{
    .id = 29,
    .symbols = 10,
    .lines = 50,
    .specialKeys = {kWild, kSecondWild, kDiamond},
    .sideOffset = {47, 36},
    .orbitSet = {},
    .scan = WildChainTheme::scanRules(/*sortsWinLines=*/true),
    .frameAnimate = {kMoonFrames, kSunFrames, kWildFrames.notify, kWildFrames.win, kVildFrames.notify, kVildFrames.win},
};

// Both wilds stand in one set, so they count together: a reel gets one of either, not one of each.
const ThemeRules kRules{
    .placement = {.oncePerReel = {{kWild, kSecondWild}}},
    .resumesWithoutBoard = true,
};

}  // namespace

class ThemeMoon : public WildChainTheme {
public:
    void ctor() { WildChainTheme::ctor(kInfo, kRules); }

    std::optional<Seconds> animateItem(Symbol, int reel, int cellRow, bool trigger) override {
        // Only a winning show lengthens the wait before the next spin; a notify show leaves
        // nextSpinInterval alone.
        if (trigger) nextSpinInterval = kPauseAfterShow;
        // The wild is read from the cell and the symbol passed in is ignored, so runWildAction can
        // pass kWild for both. A key other than kSecondWild gets the kWild frames.
        const WildFrames& frames = cellAt(reel, cellRow).key == kSecondWild ? kVildFrames : kWildFrames;
        const auto show = playSymbolShow(*this, {trigger ? frames.win : frames.notify}, reel, cellRow);
        return show ? std::optional(show->duration) : std::nullopt;
    }

    void runWildAction(Node&, int reel, int cellRow) override { animateItem(kWild, reel, cellRow, true); }

protected:
    std::vector<std::string> freeBackPictures() const override { return sidePictures(*this, true); }

    void showFreeBack() override {
        // The lights are placed by the size of the side sprites, so the sides are dressed first.
        // The sun's right edge ends 15 points inside the right edge of the left side; the moon's
        // left edge starts 19 points inside the left edge of the right side.
        dressSides(*this, true);
        shine(*left, kSunFrames, left->size().width - 15, anchor::right);
        shine(*right, kMoonFrames, 19, anchor::left);
    }

    void hideFreeBack() override { dressSides(*this, false); }

private:
    void shine(Sprite& side, const FrameSet& frames, float x, Vec2 edge) {
        // The light sits 3 points below the middle of the side's height.
        const Vec2 position{x, side.size().height / 2 - 3};
        const auto light =
            addFrameAnimation(side, frames, position, {.ending = Ending::loop, .blend = Blend::add}).node;
        asDressing(light)->setAnchor(edge);
        light->setName("skyLight");
    }
};

template Handle<Theme> makeTheme<ThemeMoon>();

}  // namespace valtoria
