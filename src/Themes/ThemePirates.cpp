// Pirates: scatters come in runs of three and count cell by cell; free spins light up the sides.

#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/ShapedTheme.h"
#include "src/Themes/kit/SideLoops.h"

namespace valtoria {
namespace {

// Runs a machine whose scatters are stacked in runs, so each scatter cell counts and the
// anticipation looks at the number of cells. Most of the behaviour comes from the tables handed to
// the base class; the class itself adds the look of free spins. Entering them dresses the
// separators and side pictures and adds looping lights.
const ThemeInfo kInfo{
    .id = 31,
    .symbols = 11,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .big_pic = {0, 1, 2},
    .orbitSet = {},
    .scan = {.allScatterRows = true},
    .anticipation = Anticipate::afterScatterCells(4),
};

const ThemeRules kRules{
    .placement = {.bans = {{{kWild}, {1}, kUnlessResult}}},
    .normalKeys = std::pair{3, 10},
    .oversize = {.belowItemZ = 2},
    .scatterNotify = {FrameSet{"scatter_notify/{}.png", 18}, Neighbours::aboveAndBelow},
    .scatterWin = {FrameSet{"scatter/{}.png", 36}, Neighbours::aboveAndBelow},
    .wild = {FrameSet{"wild/{}.png", 36}, Neighbours::aboveAndBelow},
    .resumesWithoutBoard = true,
};

const StripShape kShape{.runs = {.keys = {kScatter}}, .oneIn = 4};

const FrameSet kSideLight{"back_action/{}.png", 18};
constexpr Vec2 kSideLightOffset{-75, -18};

}  // namespace

class ThemePirates : public ShapedTheme {
public:
    void ctor() { ShapedTheme::ctor(kInfo, kRules, kShape); }

protected:
    // Names the side pictures that showFreeBack puts up through dressSides, so the two must stay
    // in step.
    std::vector<std::string> freeBackPictures() const override { return sidePictures(*this, true); }

    void showFreeBack() override {
        dressSeparators(*this, true);
        dressSides(*this, true);
        for (const auto& light : addSideLoops(*this, kSideLight, kSideLightOffset, 1))
            asDressing(light)->setName("sideLight");
    }

    // Reverses the two dressSeparators and dressSides calls. The lights are not touched here,
    // having been handed to asDressing when they were added.
    void hideFreeBack() override {
        dressSeparators(*this, false);
        dressSides(*this, false);
    }
};

template Handle<Theme> makeTheme<ThemePirates>();

}  // namespace valtoria
