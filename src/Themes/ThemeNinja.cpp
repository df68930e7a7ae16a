// Ninja: in free spins symbols 0 and 1 are wild on reels 2 to 5.

#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/SideLoops.h"
#include "src/UI/play/FreeSpinDialog.h"

namespace valtoria {
namespace {

// One timeline serves both ways: frames 0 to 35 open the dialog, and 35 to 70 close it after a
// click on the start button.
class NinjaFsStartDialog : public FreeSpinDialogBase {
public:
    void show(FreeSpinDialogData data) override {
        event = data.event;
        onClick("bg/start", [this] { hide(); });
        runTimeLine({0, 35});
        addToScene();
    }

    void hide() override {
        // Stops a second click from starting the closing frames again. The dialog itself goes only
        // 0.2 s after those frames end.
        if (!beginHiding()) return;
        after(runTimeLine({35, 70}) + 0.2s, [this] { CCSNode::hide(); });
    }
};

const SymbolSet kFreeWilds{0, 1};
constexpr Seconds kShowPause = 2.9s;
/// Of the shows, on the animation node.
constexpr int kScatterOrder = 1;
constexpr int kWildOrder = 2;

const FrameSet kNotify{"scatter_notify/{}.png", 18};
const FrameSet kScatterWin{"scatter/{}.png", 36};
const FrameSet kWildWin{"wild/{}.png", 36};
const FrameSet kBlossoms{"freespin/sakura/{}.png", 24};
/// The petals fall on a strip that starts 188 points left of the side picture's centre; their frames are 120 wide.
constexpr Vec2 kBlossomsOffset{-188 + 120 / 2, -3};

// Key 1 gives i_1_w/{}.png; the matching still, i_1_w.png, is set by choosePictures.
FrameSet freeWildWin(Symbol key) {
    return {"i_" + key.text() + "_w/{}.png", 36};
}

const ThemeInfo kInfo{
    .id = 35,
    .symbols = 11,
    .lines = 30,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {25, 36},
    .big_pic = {0, 1, kScatter, kWild},
    .orbitSet = {},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .frameAnimate = {kNotify, kWildWin, kScatterWin, freeWildWin(0), freeWildWin(1), kBlossoms},
};

// The normal keys run from 2 to 10, which leaves out 0 and 1, the symbols that turn wild in free
// spins.
const ThemeRules kRules{
    .placement = {.bans = {{.keys = kInfo.big_pic, .when = kFirstSpare},
                           {{kScatter}, {4, 5}, kUnlessResult},
                           {{kWild}, {1}, kUnlessResult}},
                  .oncePerReel = {{kScatter}}},
    .normalKeys = {{2, 10}},
    .oversize = {.belowItemZ = 10},
    .scatterNotify = {kNotify, Neighbours::runBelow},
    .scatterWin = {kScatterWin, Neighbours::runBelow, kShowPause},
    .wild = {kWildWin, Neighbours::runBelow, kShowPause},
    .resumesWithoutBoard = true,
};

}  // namespace

// Symbols 0 and 1 have one entry each in pics but two looks, depending on the reel. Drawing on a
// reel therefore goes through updateCellSprite or playShow, which set the entries for that reel
// first; a new way of drawing must do the same.
class ThemeNinja : public KitTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        for (const auto& side : {left, right}) side->setZOrder(-1);
    }

    void updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill) override {
        choosePictures(refill.reel);
        KitTheme::updateCellSprite(cell, key, refill);
    }

    std::optional<Seconds> animateItem(Symbol, int reel, int cellRow, bool trigger) override {
        return playShow(trigger ? rules().scatterWin : rules().scatterNotify, reel, cellRow, kScatterOrder);
    }

    void runWildAction(Node&, int reel, int cellRow) override {
        // The symbol stays for the first 0.2 s of the show and is hidden for the rest: a show of 4
        // s hides it for 3.8 s. The timer is started on the cell whose reference it holds.
        constexpr Seconds kOverlap = 0.2s;
        const Seconds time = playShow(rules().wild, reel, cellRow, kWildOrder);
        ReelCell& cell = cellAt(reel, cellRow);
        cell.after(kOverlap, [&cell, rest = time - kOverlap] { hideSymbol(cell, rest); });
    }

    std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow) override {
        // Reel 1 keeps the ordinary win of 0 and 1 even in free spins. On the other reels the show
        // plays here and no animation is handed back.
        if (!hasFreeWilds(reel) || !kFreeWilds.contains(key)) return KitTheme::getItemAnimate(key, reel, cellRow);
        runItemAction(key, reel, cellRow);
        playMusic("w2", Play::once);
        return std::nullopt;
    }

    Handle<FreeSpinDialogBase> getFreeSpinStartDialog() override {
        return create<NinjaFsStartDialog>(freeSpinStartLayout());
    }

    std::string freeSpinStartLayout() const override { return getPic("freespinStart/freespin.csb"); }

protected:
    void showFreeBack() override {
        for (const auto& blossoms : addSideLoops(*this, kBlossoms, kBlossomsOffset)) asDressing(blossoms);
    }

private:
    bool hasFreeWilds(int reel) const { return isEnteredFree() && reel > 1; }

    /// Precedes whatever draws on a reel, so that its cells and the copies of them agree.
    void choosePictures(int reel) {
        // In free spins reel 3 sets i_0_w.png and i_1_w.png, while reel 1 sets i_0.png and
        // i_1.png. The choice stays until the next call, whatever reel that is for.
        for (const Symbol key : kFreeWilds)
            pics[key] = getPic("i_" + key.text() + (hasFreeWilds(reel) ? "_w.png" : ".png"));
    }

    Seconds playShow(const SymbolShow& show, int reel, int cellRow, int order = 0) {
        choosePictures(reel);
        const auto running = playSymbolShow(*this, show, reel, cellRow);
        // A show that does not run counts as zero seconds, so callers get a time either way.
        if (!running) return Seconds{};
        running->node->setZOrder(order);
        return running->duration;
    }

    void runItemAction(Symbol key, int reel, int cellRow) {
        const SymbolShow show{
            .source = freeWildWin(key), .neighbours = Neighbours::runBelow, .pause = kShowPause, .hidesSymbol = true};
        playShow(show, reel, cellRow);
    }
};

template Handle<Theme> makeTheme<ThemeNinja>();

}  // namespace valtoria
