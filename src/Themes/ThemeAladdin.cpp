// Aladdin: in free spins the symbols 0 and 1 are giants three cells tall, and the strips hold little else.

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "src/Themes/kit/ShapedTheme.h"

namespace valtoria {
namespace {

// The doubled braces come out of the formatting as a plain pair, which stays as the slot for the
// picture's number: giant 0 gives "i_0/i_0_{}.png".
FrameSet giantFrames(Symbol giant) {
    return {fmt::format("i_{0}/i_{0}_{{}}.png", giant.number()), 36};
}

const ThemeInfo kInfo{
    .id = 8,
    .symbols = 10,
    .rows = 4,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .orbitSet = {0, 1, 2},
    .anticipation = Anticipate::reel(4).after(2, 3),
    .plistAnimate = {"scatter_notify/scatter_notify", "scatter/scatter", "wild/wild"},
    .frameAnimate = {giantFrames(0), giantFrames(1)},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter, kWild}, {1, 5}, kUnlessResult}}, .oncePerReel = {{kScatter}}},
    .scatterNotify = {FrameSet{"#scatter_notify_{}.png", 18}},
    .scatterWin = {FrameSet{"#scatter_{}.png", 36}},
    .wild = {FrameSet{"#wild_{}.png", 36}},
    .resumesWithoutBoard = true,
};

const StripShape kShape{.talls = {{0, {"0_f_b", "0_f", "0_f_a"}, "0_f"}, {1, {"1_f_b", "1_f", "1_f_a"}, "1_f"}}};

constexpr int kGiants = 2;
// Pieces count from 1 at the bottom of a giant; 0 stands for a cell that belongs to none.
constexpr int kMiddlePiece = 2;
/// Of the free-spin strips: the outer reels have no wilds.
constexpr int kGiantsPerOuterStretch = 5;
constexpr double kInnerWildChance = 1.0 / 9;

}  // namespace

class ThemeAladdin : public ShapedTheme {
public:
    void ctor() { ShapedTheme::ctor(kInfo, kRules, kShape); }

    void initPics() override {
        ShapedTheme::initPics();
        for (const TallSymbol& giant : kShape.talls) {
            specialPics[giant.picture] = getPic("i_" + giant.picture.text() + ".png");
        }
    }

    // In free spins the first and last reels get a stretch of five whole giants, 15 cells, with no
    // wild among them and no giant cut short. `picks` has no effect on these two.
    Column getFrames(int reel, std::optional<int> picks = std::nullopt) override {
        if (!hasGiants() || (reel > 1 && reel < col)) return ShapedTheme::getFrames(reel, picks);
        Column stretch;
        for (int n = 0; n < kGiantsPerOuterStretch; ++n) std::ranges::copy(anyGiant(), std::back_inserter(stretch));
        return stretch;
    }

    // Leaves out keys 0 and 1 while they are giants, so that neither turns up as a single cell.
    // With a count of 10, free spins draw from 2 to 9.
    Symbol getNormalKey() override { return director().random().between(hasGiants() ? kGiants : 0, count - 1); }

    std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow) override {
        const int piece = pieceOf(cellAt(reel, cellRow));
        if (piece == 0) return ShapedTheme::getItemAnimate(key, reel, cellRow);
        // Any piece leads to the giant's middle row: piece 1 in row 3 gives row 4, piece 3 in row
        // 1 gives row 0. The cell itself gets no animation, as the giant is shown as a whole.
        runItemAction(key, reel, cellRow + kMiddlePiece - piece);
        return std::nullopt;
    }

protected:
    Column nextGroup(int) override {
        Random& random = director().random();
        if (!hasGiants()) return {random.pick(keys)};
        // The chance is per group and not per cell. Nine groups hold on average one wild and eight
        // giants, 25 cells in all, so about one cell in 25 is wild.
        return random.chance(kInnerWildChance) ? Column{kWild} : anyGiant();
    }

    // Outside free spins 0 and 1 are ordinary symbols, so no cell counts as a piece.
    int pieceInResult(const Column& column, int reel, int cellRow) override {
        return hasGiants() ? ShapedTheme::pieceInResult(column, reel, cellRow) : 0;
    }

    int pieceOrder(int piece) const override { return piece == kMiddlePiece ? 0 : ShapedTheme::pieceOrder(piece); }

    void showFreeBack() override {
        // A column made up from `keys`, for a spin without a result, must hold no stray cell of a giant.
        for (const TallSymbol& giant : kShape.talls) std::erase(keys, giant.key);
        for (int reel = 1; reel <= col; ++reel) fillers(reel).clear();
    }

    // Undoes showFreeBack. The two must take turns: restoring the keys twice would leave each
    // giant's key in `keys` twice and make it come up more often.
    void hideFreeBack() override {
        for (const TallSymbol& giant : kShape.talls) keys.push_back(giant.key);
        for (int reel = 1; reel <= col; ++reel) {
            // Giants still waiting in the queue must go before the reel is filled again from the
            // ordinary keys.
            fillers(reel).clear();
            refillAbove(reel);
        }
    }

private:
    bool hasGiants() const { return isEnteredFree(); }
    static const Column& anyGiant() { return director().random().pick(kShape.talls).pieces; }

    /// `middleRow` lies outside the window when the giant is cut by an edge.
    void runItemAction(Symbol giant, int reel, int middleRow) {
        playMusic(giant == 0 ? "w2" : "w3", Play::once);
        // The next spin waits for as long as the giant's animation lasts.
        nextSpinInterval = addFrameAnimation(animateNode(), giantFrames(giant), getCellPos(middleRow, reel)).duration;
    }
};

template Handle<Theme> makeTheme<ThemeAladdin>();

}  // namespace valtoria
