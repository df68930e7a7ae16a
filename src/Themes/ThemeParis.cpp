// Paris: a wild three cells tall that the reels never cut, and roses that fill a collect meter.

#include <algorithm>

#include "engine/scene/Director.h"
#include "src/Themes/kit/CollectMeter.h"
#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/ShapedTheme.h"

namespace valtoria {
namespace {

// Runs a machine with three-cell wilds and a meter that collects roses. The strips are filled by
// nextGroup, which thins out the roses and lets the strip shape turn a key into its group. When
// the reels stop in free spins, each fully wild reel from the second on gets an appearing effect,
// and a wild in a win plays one clipped show moved to cover the whole symbol. Free spins also
// switch the separators and some symbols to another style, which hideFreeBack undoes.
constexpr Symbol kRose{"j"};
constexpr int kMiddlePiece = 2;

const ThemeInfo kInfo{
    .id = 17,
    .symbols = 10,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond, kRose},
    .sideOffset = {52, 36},
};

LayoutShow clipped(std::string file, int frames, std::string stencil) {
    return {.file = std::move(file), .frames = frames, .speed = 1, .stencil = std::move(stencil)};
}

const LayoutShow kWildWin = clipped("wild/wildAnimate.csb", 180, "wild/shadow.png");

const ThemeRules kRules{
    .placement = {.oncePerReel = {{kScatter}}},
    .scatterNotify = {clipped("scatter_notify/scatterAnimate.csb", 90, "scatter_notify/shadow.png")},
    .scatterWin = {clipped("scatter/scatterAnimate.csb", 180, "scatter_notify/shadow.png")},
    // Played by the machine itself, which places it on the whole wild.
    .wild = {kWildWin},
};

const StripShape kShape{.talls = {{kWild, {"wBefore", kWild, "wAfter"}}}, .oneIn = 3};

const MeterRules kMeter{
    .tip = "Collect 20 Roses\n& Win Paris Jackpot!",
    .isOptional = false,
    .collectedOnLanding = kRose,
    .takeOff = {32, 36},
};

}  // namespace

class ThemeParis : public Metered<ShapedTheme> {
public:
    void ctor() { Metered::ctor(kMeter, kInfo, kRules, kShape); }

    std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow) override {
        // A rose is animated as symbol 1; other keys pass through unchanged.
        return Metered::getItemAnimate(key == kRose ? Symbol{1} : key, reel, cellRow);
    }

    /// The show covers the whole wild, whichever piece lies on the line.
    void runWildAction(Node&, int reel, int cellRow) override {
        const int piece = pieceInResult(board().column(reel), reel, cellRow);
        LayoutShow show = kWildWin;
        // The show is centred on piece 2, so it is moved by the distance from the cell's own
        // piece: one cell height for piece 1, none for piece 2, minus one for piece 3. The stencil
        // takes the same offset, or the clipping window would stay behind.
        show.offset = show.stencilOffset = {0, cellh * static_cast<float>(kMiddlePiece - piece)};
        playSymbolShow(*this, {show}, reel, cellRow);
    }

    void onSpinStop(SpinResult&) override {
        if (!inFreeSpins()) return;
        // The first reel is left out, even when it is wholly wild.
        for (int reel = 2; reel <= col; ++reel) {
            if (checkIsWildBar(reel)) wildAppear(reel);
        }
    }

    void setItemList(const Board&) override { clearStrips(); }

    /// At every free spin, not only at the first of a run.
    void enterFreeSpin() override {
        restyle(true);
        Metered::enterFreeSpin();
    }

protected:
    Column nextGroup(int) override {
        Random& random = director().random();
        const Symbol key = random.pick(keys);
        // Seven of eight roses picked are swapped for a normal symbol, so roses pass by far less
        // often than an even pick would give. The random draw is made for roses alone.
        return groupOf(key == kRose && random.between(1, 8) > 1 ? getNormalKey() : key);
    }

    void hideFreeBack() override { restyle(false); }

private:
    void restyle(bool free) {
        dressSeparators(*this, free);
        dressSymbols(*this, {3, 8}, free ? "_f" : "");
    }

    // Every cell must be wild; a tall wild that shows only two of its pieces does not count.
    bool checkIsWildBar(int reel) const { return std::ranges::count(board().column(reel), kWild) == row; }

    void wildAppear(int reel) {
        playMusic("w2", Play::once);
        addNimboAnimation(animateNode(), "wild_appear/zhuanchang.csb", getCellPos(kMiddlePiece, reel), 75,
                          {.speed = 1, .keep = true})
            .node->setName("wildAppear");
    }
};

template Handle<Theme> makeTheme<ThemeParis>();

}  // namespace valtoria
