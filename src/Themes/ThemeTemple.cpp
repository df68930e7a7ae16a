// Temple: a tapped scatter reveals the multiple of the free spins.

#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/SideLoops.h"
#include "src/Themes/kit/TapScatterTheme.h"

namespace valtoria {
namespace {

// Runs a machine where tapping a scatter reveals the multiple for the free spins. Both result
// handlers end up in multiple_: one stores a multiple that comes with a spin, the other takes the
// prizes, stores the chosen one and starts the tap game. getFreespinMultiple reports the stored
// value until hideFreeBack clears it.
constexpr ResultKey<int> kWinMultiple{"theme_win_multiple"};
constexpr ResultKey<ScatterPrizes> kFreeSpinGame{"theme_free_spin_game"};

// The tappable reels are the ones that the placement rules leave open to scatters, as reels 1 and
// 5 are barred.
const TapScatterStyle kTapGame{
    .game = kFreeSpinGame, .reels = {2, 3, 4}, .appearFrames = 24, .scope = "scatter/click_scope.png", .tail = 1.3s};

const FrameSet kNotify{"scatter_notify/{}.png", 18};
const FrameSet kWildWin{"wild/{}.png", 36};
const FrameSet kTorches{"freespin/{}.png", 24};

const ThemeInfo kInfo{
    .id = 38,
    .symbols = 10,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {37, 36},
    .big_pic = {kScatter, kWild},
    .orbitSet = {0, 1, 2, 3, 4},
    .anticipation = Anticipate::reel(4).after(2, 3),
    .frameAnimate = {kNotify,
                     kWildWin,
                     {"scatter/appear/{}.png", 24},
                     {"scatter/click/{}.png", 21},
                     {"scatter/loop/{}.png", 36},
                     kTorches},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {1, 5}, kUnlessResult},
                           {{kWild}, {1}, kUnlessResult},
                           {.keys = {kScatter}, .when = kFreeSpinFiller}},
                  .oncePerReel = {{kScatter}}},
    .oversize = {.belowItemZ = 10},
    .scatterNotify = {kNotify, Neighbours::runBelow},
    .wild = {kWildWin, Neighbours::runBelow, 2.9s},
    .resumesWithoutBoard = true,
};

}  // namespace

class ThemeTemple : public TapScatterTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        handleKey(kWinMultiple, Stage::beforeWin, &ThemeTemple::theme_win_multiple);
        setTapGame(kTapGame);
        handleKey(kFreeSpinGame, Stage::beforeFreeSpins, &ThemeTemple::theme_free_spin_game);
    }

    std::optional<int> getFreespinMultiple() override { return multiple_; }

protected:
    // A symbol landing first above the board gets order 1 whatever its key; the base class orders
    // the rest.
    int refillOrder(Symbol key, const Refill& refill) const override {
        return refill.landingIndex == Refill::kFirstAbove ? 1 : KitTheme::refillOrder(key, refill);
    }

    void onScatterRaised(CellRef cell, Seconds) override {
        constexpr Seconds kWholeGame = 100s;
        // The neighbours below the raised scatter are redrawn for a long fixed time, not for the
        // duration passed in, which is ignored.
        redrawNeighbours(*this, Neighbours::runBelow, cell.reel, cell.row, kWholeGame);
    }

    void showFreeBack() override {
        for (const auto& torch : addSideLoops(*this, kTorches, {35, -3})) asDressing(torch);
    }

    // Clearing the value keeps the multiple of one run from being reported in the spins after it.
    void hideFreeBack() override { multiple_.reset(); }

private:
    void theme_win_multiple(SpinResult& spin) {
        multiple_ = spin.take(kWinMultiple);
        ctl->handleResult();
    }

    void theme_free_spin_game(SpinResult& spin) {
        auto taken = spin.take(kFreeSpinGame);
        // Without prizes there is no game to play, so control goes straight back to the result
        // handling.
        if (!taken) return ctl->handleResult();
        ScatterPrizes prizes = std::move(*taken);
        // The prize is capped while still 64 bits wide, so the cast to int cannot overflow. It
        // must also be read before the prizes are moved into the game on the next line.
        multiple_ = static_cast<int>(std::min<std::int64_t>(prizes.chosen.value, kLargestCount));
        ScatterSelect(kTapGame, std::move(prizes));
    }

    // Empty means that no multiple applies, which differs from a multiple of 1.
    std::optional<int> multiple_;
};

template Handle<Theme> makeTheme<ThemeTemple>();

}  // namespace valtoria
