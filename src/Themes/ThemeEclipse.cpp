// Eclipse: oversize runs of four, the scatter's among them. Scatters count cell by cell.

#include "src/Themes/kit/ShapedTheme.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

const SymbolSet kStacked{0, 1, 2, 3, kScatter};

const ThemeInfo kInfo{
    .id = 32,
    .symbols = 10,
    .rows = 4,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .big_pic = kStacked,
    .orbitSet = {0, 1, 2, 3},
    .scan = {.allScatterRows = true},
    .anticipation = Anticipate::afterScatterCells(6),
};

const ThemeRules kRules{
    .placement = {.bans = {{{kWild}, {1, 5}, kUnlessResult}}},
    .normalKeys = std::pair{4, 9},
    .oversize = {.resultsOnly = true, .belowItemZ = 2},
    .resumesWithoutBoard = true,
};

const StripShape kShape{.runs = {.keys = kStacked, .length = 4}, .oneIn = 4};

const FrameSet kNotifyFrames{"scatter_notify/{}.png", 18};
const FrameSet kScatterFrames{"scatter/{}.png", 36};
const FrameSet kWildFrames{"wild/{}.png", 36};

/// Above the reels, so that the oversize pictures pass beneath.
constexpr int kSeparatorZ = 4;
/// Less the row: within a run, the lower show overlaps the higher, as the pictures do.
constexpr int kScatterShowZ = 5;

}  // namespace

class ThemeEclipse : public ShapedTheme {
public:
    void ctor() { ShapedTheme::ctor(kInfo, kRules, kShape); }

    void setControl(ThemeControl& control) override {
        ShapedTheme::setControl(control);
        for (const auto& [reel, separator] : spinLayer->sepLines) separator->setZOrder(kSeparatorZ);
    }

    std::optional<Seconds> animateItem(Symbol, int reel, int cellRow, bool trigger) override {
        const auto show =
            addFrameAnimation(animateNode(), trigger ? kScatterFrames : kNotifyFrames, getCellPos(cellRow, reel));
        show.node->setZOrder(kScatterShowZ - cellRow);
        redrawUnlessScatter(reel, cellRow - 1, show.duration);
        return show.duration;
    }

    void runWildAction(Node& parent, int reel, int cellRow) override {
        const auto show = addFrameAnimation(parent, kWildFrames, getCellPos(cellRow, reel));
        for (const int neighbour : {cellRow - 1, cellRow + 1}) redrawUnlessScatter(reel, neighbour, show.duration);
    }

private:
    /// A still copy of a scatter would hide its own show.
    void redrawUnlessScatter(int reel, int cellRow, Seconds time) {
        if (board().at(reel, cellRow) != kScatter) addExtraItem(animateNode(), reel, cellRow, time);
    }
};

template Handle<Theme> makeTheme<ThemeEclipse>();

}  // namespace valtoria
