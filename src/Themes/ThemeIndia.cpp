// India: runs of three, and a wild that stands three cells tall.

#include "src/Themes/kit/ShapedTheme.h"

namespace valtoria {
namespace {

const ThemeInfo kInfo{
    .id = 20,
    .specialKeys = {kWild, kScatter, kDiamond},
    .big_pic = {kScatter, 0, 1},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .plistAnimate = {"scatter_notify/scatter_notify", "scatter/scatter", "wild/wild"},
};

// Each ban pairs symbols with reels: scatters are kept off reels 4 and 5. The second ban names no
// reels and goes by its occasion alone.
const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {4, 5}}, {.keys = {kScatter}, .when = kFirstSpare}},
                  .oncePerReel = {{kScatter}}},
    .normalKeys = std::pair{4, 8},
    .oversize = {.firstBoardZ = 20, .belowItemZ = 2},
    .scatterNotify = {FrameSet{"#scatter_notify_{}.png", 18}, Neighbours::below},
    .scatterWin = {FrameSet{"#scatter_{}.png", 36}, Neighbours::below},
};

const StripShape kShape{.runs = {.keys = {0, 1, 2, 3}}, .talls = {{kWild, {"wBefore", kWild, "wAfter"}}}};

const FrameSet kWildFrames{"#wild_{}.png", 36};

}  // namespace

class ThemeIndia : public ShapedTheme {
public:
    void ctor() { ShapedTheme::ctor(kInfo, kRules, kShape); }

    // Each of the wild's three pieces leads to the same place: piece 1 in row 2, piece 2 in row 3
    // and piece 3 in row 4 all give rowBelowWild 1, and the show is centred on row 3. The value
    // falls to 0 or below when the wild's foot is in row 1 or under the window.
    void runWildAction(Node& parent, int reel, int cellRow) override {
        const int rowBelowWild = cellRow - pieceOf(cellAt(reel, cellRow));
        // getCellPos takes the row first and the reel second, the reverse of cellAt.
        const auto show = addFrameAnimation(parent, kWildFrames, getCellPos(rowBelowWild + 2, reel));
        addExtraItem(parent, reel, rowBelowWild, show.duration);
    }

    /// The cells above the window continue the runs and wilds at the board's top.
    void setItemList(const Board& shown) override {
        // Reels count from 1. A column goes into the cache before refillAbove runs, as the cells
        // above carry on from it.
        for (int reel = 1; reel <= col; ++reel) {
            reSetColCache(shown.column(reel), reel);
            refillAbove(reel);
        }
    }
};

template Handle<Theme> makeTheme<ThemeIndia>();

}  // namespace valtoria
