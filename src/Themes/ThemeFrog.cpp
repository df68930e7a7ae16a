// Frog: an oversize wild, an oversize scatter that overlaps it, and plain spacers around a result that shows them.

#include <algorithm>

#include "engine/effects/GridNode.h"
#include "src/Themes/kit/KitTheme.h"

namespace valtoria {
namespace {

// Keeps oversize wilds and scatters from being cut or covered by their neighbours. While a reel is
// landing, checkColEnterStop slips a normal symbol in below and above a result that needs one.
// During a win, animateItem and runWildAction lay still copies of the adjoining scatters and wilds
// over the running show, for exactly as long as it lasts. The two order methods keep scatters
// above wilds on the moving reels as well.
const FrameSet kNotifyFrames{"scatter_notify/{}.png", 18};
const FrameSet kScatterFrames{"scatter/{}.png", 36};
const FrameSet kWildFrames{"wild/{}.png", 36};
const FrameSet kBirdFrames{"freespin/flyBird/{}.png", 53};

constexpr Seconds kPauseAfterShow = 2.9s;
/// How much higher a scatter is drawn than a wild in its place.
constexpr int kScatterLift = 10;
constexpr int kScatterCopyZ = 20;
constexpr Vec2 kBirdPosition{kDesignCenter.x, 350};

const ThemeInfo kInfo{
    .id = 34,
    .symbols = 11,
    .specialKeys = {kWild, kScatter, kDiamond},
    .big_pic = {kWild, kScatter},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .frameAnimate = {kNotifyFrames, kScatterFrames, kWildFrames, kBirdFrames},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {4, 5}, kUnlessResult}, {{kWild}, {1}, kUnlessResult}},
                  .oncePerReel = {{kScatter}}},
    .oversize = {.belowItemZ = 2, .dropsBelowItemsAfterFreeSpins = true},
    .scatterNotify = {kNotifyFrames},
    .scatterWin = {.source = kScatterFrames, .pause = kPauseAfterShow},
    .wild = {.source = kWildFrames, .pause = kPauseAfterShow},
};

// A wild counts only on the edge that is asked about, a scatter anywhere in the column. A wild on
// row 2 of three, with no scatter, therefore needs no spacer on either side.
bool needsSpacer(const Column& column, int edgeRow) {
    return keyAt(column, edgeRow) == kWild || std::ranges::count(column, kScatter) > 0;
}

int liftOf(Symbol key) {
    return key == kScatter ? kScatterLift : 0;
}

}  // namespace

class ThemeFrog : public KitTheme {
public:
    void ctor() { KitTheme::ctor(kInfo, kRules); }

    // False holds the reel back for one more symbol, after which the question is put again. A
    // column with a scatter gets its lower spacer and false on the first call, then its upper
    // spacer and true on the second. With a wild on the top row alone, the first call already
    // answers true.
    bool checkColEnterStop(const Column& column, int reel) override {
        if (colCheckedFlag_.contains(reel)) return true;
        // The insertion has to stand first in the condition: it records the call even when no
        // spacer is needed, and makes the second call skip this branch.
        if (isCheckFirst_.insert(reel).second && needsSpacer(column, 1)) {
            fillers(reel) = {getNormalKey()};
            return false;
        }
        if (needsSpacer(column, row)) fillers(reel) = {getNormalKey()};
        colCheckedFlag_.insert(reel);
        return true;
    }

    void cleanStatus(bool keepSounds) override {
        // Left over from the last spin, these marks would let a reel land at once without its
        // spacers.
        colCheckedFlag_.clear();
        isCheckFirst_.clear();
        KitTheme::cleanStatus(keepSounds);
    }

    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override {
        const auto time = KitTheme::animateItem(kind, reel, cellRow, trigger);
        // Scatters directly beneath the show would be covered by it, so they are drawn again for
        // the same time.
        if (time) addExtraUpItem_below(reel, cellRow - 1, *time);
        return time;
    }

    void runWildAction(Node& parent, int reel, int cellRow) override {
        const auto show = playSymbolShow(*this, kRules.wild, reel, cellRow);
        const Seconds time = show ? show->duration : Seconds{};
        addExtraUpItem(reel, cellRow + 1, time);
        int below = cellRow - 1;
        // Walks down the run of wilds and stops at the first other symbol, where the search for
        // scatters takes over. With wilds on rows 3 and 2 and a scatter on row 1, a show on row 3
        // copies the wild of row 2 and then the scatter.
        for (; board().at(reel, below) == kWild; --below) addExtraItem(parent, reel, below, time);
        addExtraUpItem_below(reel, below, time);
    }

protected:
    int firstBoardOrder(Symbol key, int cellRow) const override {
        return KitTheme::firstBoardOrder(key, cellRow) + liftOf(key);
    }

    // The same lift as on the first board, so the stacking does not change once the reels have
    // turned.
    int refillOrder(Symbol key, const Refill& refill) const override {
        return KitTheme::refillOrder(key, refill) + liftOf(key);
    }

    void showFreeBack() override {
        const auto bird =
            asDressing(addFrameAnimation(*shakyNode, kBirdFrames, kBirdPosition, {.ending = Ending::loop}).node);
        bird->setName("flyBird");
        bird->setZOrder(3);
    }

    void hideFreeBack() override {
        // The cell just above the visible rows; each reel draws its own normal symbol for it.
        for (int reel = 1; reel <= col; ++reel) updateCellSprite(cellAt(reel, row + 1), getNormalKey(), {.reel = reel});
    }

private:
    /// Draws a scatter again for a while, above any show and any wild. False when the cell holds none.
    bool addExtraUpItem(int reel, int cellRow, Seconds time) {
        if (board().at(reel, cellRow) != kScatter) return false;
        animateNode()
            .add(create<Sprite>(pictureOf(kScatter)), getCellPos(cellRow, reel), kScatterCopyZ - cellRow)
            ->runAction(act::sequence({act::delay(time), act::removeSelf()}));
        return true;
    }

    // The drawing happens in the loop's condition, and the first cell without a scatter ends it.
    void addExtraUpItem_below(int reel, int cellRow, Seconds time) {
        while (addExtraUpItem(reel, cellRow, time)) --cellRow;
    }

    /// The reels that are cleared to land in this spin, and those whose lower spacer has been decided.
    std::set<int> colCheckedFlag_;
    std::set<int> isCheckFirst_;
};

template Handle<Theme> makeTheme<ThemeFrog>();

}  // namespace valtoria
