// Knight of the Kingdom: changers that all turn into one symbol, and scatters that count in a chain from reel 1.

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ClipNode.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/ClippedShow.h"
#include "src/Themes/kit/FeatureData.h"
#include "src/Themes/kit/KitTheme.h"

namespace valtoria {
namespace {

constexpr ResultKey<Symbol> kChangesInto{"theme_knight_changer"};
constexpr Symbol kChanger{"c"};

/// For the scatter cells of a chain: 5 for five, 11 for six, 18 for seven. Not above 0 for fewer.
constexpr int freeSpinsFor(int cells) {
    // Four cells give 4 * 5 / 2 - 10 = 0 and three give -4, so a caller has to test for a number
    // above 0.
    return cells * (cells + 1) / 2 - 10;
}

// Anticipation asks about the reel just to the left and no other: a scatter on reel 1 rouses reel
// 2, and one on reel 2 rouses reel 3.
const ThemeInfo kInfo{
    .id = 14,
    .symbols = 10,
    .rows = 4,
    .lines = 30,
    .specialKeys = {kWild, kScatter, kDiamond},
    .payTable = {{{0, {0, 20, 80, 250}},
                  {1, {0, 15, 60, 150}},
                  {2, {0, 15, 60, 100}},
                  {3, {0, 10, 50, 100}},
                  {4, {0, 10, 50, 100}},
                  {5, {0, 5, 20, 30}},
                  {6, {0, 5, 20, 30}},
                  {7, {0, 5, 20, 30}},
                  {8, {0, 5, 20, 30}},
                  {9, {0, 5, 20, 30}},
                  {kWild, {0, 25, 100, 500}}}},
    .big_pic = {kScatter},
    .scan = {.allScatterRows = true, .chainedScatters = true, .wildsEverywhere = true, .sortsWinLines = false},
    .anticipation = [](int reel, const Specials& specials) { return specials.s.contains(reel - 1); },
    .isFreeSpinDouble = true,
};

const ThemeRules kRules{.placement = {.bans = {{.keys = {kScatter}, .when = kFirstSpare | kFillerInPlay}}}};

constexpr Vec2 kCellCorner{-57, -41.5f};
const LayoutShow kWildWin{"wild/wildAnimate.csb", 110, kCellCorner};
const Rect kWildArea{{-55, -40}, {110, 80}};
const LayoutShow kScatterWin{"scatter2/scatterAnimate.csb", 110, kCellCorner};
constexpr std::string_view kSparks = "scatter2/qishilizi.plist";
// Reaches from 100 below the origin to 200 above it, far taller than the wild's area, so a
// scatter's show can spill over its neighbours.
const Rect kScatterArea{{-55, -100}, {110, 300}};
const SymbolShow kChange{.source = LayoutShow{.file = "changer/changerAnimate.csb",
                                              .frames = 65,
                                              .offset = kCellCorner,
                                              .speed = 1,
                                              .stencil = "i_c.png"},
                         .inCell = true};

}  // namespace

class ThemeKnight : public KitTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        specialPics[kChanger] = getPic("i_c.png");
        handleKey(kChangesInto, Stage::beforeWin, &ThemeKnight::handleThemeKnightChanger);
    }

    Handle<Sprite> sepSprite(int reel) override {
        const auto separator = KitTheme::sepSprite(reel);
        separator->setZOrder(2);
        return separator;
    }

    void onSpinStop(SpinResult& spin) override { dropUndrawable(*this, spin, kChangesInto); }

    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = KitTheme::layoutsShownBy(result);
        if (result.has(kChangesInto.name)) addFilesOf(kChange, layouts);
        // Its own shows of the scatters that bring the free spins, and of a wild on a win line.
        if (result.free_spins) {
            addFilesOf({.source = kScatterWin}, layouts);
            layouts.push_back(getPic(kSparks));
        }
        if (winsWithWild(result)) addFilesOf({.source = kWildWin}, layouts);
        return layouts;
    }

    // Works out the free spins from the scatter cells when the result has neither win lines nor
    // free spins: five cells bring 5, four bring none. The base call comes first because the
    // specials are read below. A number already in the result stands, so a second call doesn't
    // change it. A result has to be in place before this is called.
    void genSpecials() override {
        KitTheme::genSpecials();
        SpinResult& spin = *result();
        const int spins = freeSpinsFor(static_cast<int>(cellsOf(specials().s).size()));
        if (!spin.win_lines && !spin.free_spins && spins > 0) spin.free_spins = spins;
    }

    void runWildAction(Node& parent, int reel, int cellRow) override {
        addExtraItems(parent, reel, cellRow, playClippedShow(*this, kWildWin, kWildArea, reel, cellRow).duration);
    }

    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override {
        // Anything but a scatter that triggers goes without a show here and takes no time.
        if (!trigger || kind != kScatter) return 0s;
        const auto show = playClippedShow(*this, kScatterWin, kScatterArea, reel, cellRow);
        // Row 1 gets 19 and row 4 gets 16, so where the tall shows overlap, the one in the
        // lower-numbered row is in front.
        show.node->setZOrder(20 - cellRow);
        addSparks(*show.node);
        return show.duration;
    }

private:
    void addSparks(Node& scatterShow) {
        const auto outline = scatterShow.add(create<ClipNode>());
        // The scatter's own picture is the stencil, which keeps the sparks inside its outline.
        outline->setStencilPicture(pictureOf(kScatter));
        const auto sparks = outline->add(create<ParticleSystem>(getPic(kSparks)));
        sparks->setScale(0.34f, 0.47f);
        sparks->setRotation(-120);
        sparks->setVisible(false);
        // Hidden for 25 frames and seen for 70, the sparks are gone at frame 95, before the 110
        // frames of the scatter's show are over.
        sparks->runAction(
            act::sequence({act::delay(25_frames), act::show(), act::delay(70_frames), act::removeSelf()}));
    }

    /// The specials record stays as it is: a cell that turns wild is not animated as one.
    void handleThemeKnightChanger(SpinResult& spin) {
        const auto changesInto = spin.take(kChangesInto);
        // With no symbol to change into, the changers stay as they are and the spin goes straight
        // on.
        if (!changesInto) return ctl->handleResult();
        const Symbol key = *changesInto;
        Seconds change{};
        for (int reel = 1; reel <= col; ++reel) {
            for (int cellRow = 1; cellRow <= row; ++cellRow) {
                if (board().at(reel, cellRow) != kChanger) continue;
                change = runChangerAction(reel, cellRow, key);
                // The result is rewritten along with the painted cell, so that later readers of
                // item_list find the new symbol and not the changer.
                spin.item_list.set(reel, cellRow, key);
            }
        }
        // The shows are started together, so the duration of one covers them all. Without a
        // changer on the board the wait is the 0.25s alone.
        after(change + 0.25s, [this] { ctl->handleResult(); });
    }

    Seconds runChangerAction(int reel, int cellRow, Symbol key) {
        playMusic("c1");
        // Painted before the show starts, so that the new symbol is in place when the show is
        // over, or when there is none to play.
        paintCell(cellAt(reel, cellRow), key);
        const auto show = playSymbolShow(*this, kChange, reel, cellRow);
        return show ? show->duration : Seconds{};
    }
};

template Handle<Theme> makeTheme<ThemeKnight>();

}  // namespace valtoria
