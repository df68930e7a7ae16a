// Gorilla: wilds that stay where they land for the rest of the free spins, and a pick game among twelve fruits.

#include <algorithm>

#include "engine/scene/Director.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/PickBonus.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

// Keeps the wilds named by the server in place during free spins and supplies the screens of the
// pick game. handleThemeGorillaWild stores the named cells in wildList_, and the next onSpinStart
// lays an overlay on each of them in the animation node. While the hold lasts, clearAnimate spares
// these overlays and checkItems changes what lands beneath them. hideFreeSpinNode empties the list
// when the free spins are over. The dialog, scene and animation classes of the pick game reach the
// theme through kInfo.
constexpr int kPrizeFont = 23;
constexpr int kCountFont = 18;
/// Of the revealed words and amounts, as the pick screen writes them.
constexpr int kRevealFont = BonusScene::ValueStyle{}.fontName;

class BonusDialogGorilla : public BonusBaseDialog {
public:
    void ctor(BonusBaseControl& control) {
        BonusBaseDialog::ctor(control, {.startFrames = {0, 110},
                                        .startOutFrames = FrameRange{120, 130},
                                        .resultFrames = {0, 110},
                                        .exitFrames = FrameRange{120, 130}});
    }

protected:
    void fill(BonusPanel which, Node& panel, Coins value) override {
        if (which == BonusPanel::start) return;
        constexpr Vec2 kNumberAt{300, 33};
        const auto number =
            panel.child("numberParent")->add(create<NumberFont>(kPrizeFont, value, true, "$"), kNumberAt);
        // Longer numbers are drawn smaller to fit the panel: a prize of five digits gets 0.8 -
        // 0.15 = 0.65.
        number->setScale(0.8f - 0.03f * static_cast<float>(digitsOf(value)));
        fadeInLate(*number, 40_frames);
    }
};

class BonusSceneGorilla : public BonusScene {
public:
    void ctor(BonusBaseControl& control) {
        constexpr int kItems = 12;
        BonusScene::ctor(control);
        for (int tag = 1; tag <= kItems; ++tag) {
            // Items are collected in the order of their tags. A tag missing from the layout is
            // skipped, so the list can be shorter than twelve.
            if (const auto item = node->findByTag(tag)) items.push_back(item);
        }
        chances = addCounter(create<NumberFont>(kCountFont, times, true), {112, 26}, 1.2f);
        coins = addCounter(create<NumberFont>(kCountFont, win, true, "$"), {694, 26}, 1.2f);
        style = {.fullScaleDigit = 5, .fontSize = 1.5f, .picScale = 0.75f};
    }
};

class BonusAnimationGorilla : public BonusAnimation {
public:
    void ctor(BonusScene& screen) {
        // wordScale is read from the screen's style, which BonusSceneGorilla::ctor sets at its
        // end, so the screen has to be constructed before its animation.
        BonusAnimation::ctor(
            screen, {.frames = {0, 84}, .valueDelay = 1s, .valueGrowth = 0.4s, .wordScale = screen.style.picScale});
    }

    void show(Node& item, const BonusValue& value) override {
        // The item's own name selects the picture, so each item needs a file of that name under
        // bonusgame. It is set before the base class starts the show.
        node->child<Sprite>("xiangjiao")->setPicture(scene->ctl->theme().getPic("bonusgame/" + item.name() + ".png"));
        BonusAnimation::show(item, value);
    }
};

/// Sent as [reel, row].
struct HeldCell : CellRef {};

// The numbers are kept as sent, counting from 1, and exactly two are required. Whether they lie on
// the board is checked later, in handleThemeGorillaWild.
void read(const Field& field, HeldCell& cell) {
    const auto numbers = field.as<std::vector<int>>();
    if (numbers.size() != 2) field.reject("a reel and a row");
    cell = {{numbers[0], numbers[1]}};
}

constexpr ResultKey<std::vector<HeldCell>> kWildList{"theme_gorilla_wild_list"};
// Marks the nodes that belong to a hold; clearAnimate recognises them among the other animations
// by this name.
constexpr const char* kHoldName = "gorrila";

PayTable payTable() {
    PayTable table{{
        {0, {0, 25, 150, 250}},
        {1, {0, 20, 100, 250}},
        {2, {0, 15, 50, 100}},
        {3, {0, 10, 30, 80}},
        {kScatter, {0, 5, 10, 20}},
        {kWild, {0, 30, 200, 500}},
        {kBonus, {0, 3, 4, 5}},
    }};
    // Keys 4 to 8 pay alike, so they share one row of amounts.
    for (int key = 4; key <= 8; ++key) table.rows[key] = {0, 5, 20, 50};
    return table;
}

const ThemeInfo kInfo{
    .id = 3,
    .lines = 25,
    .payTable = payTable(),
    .orbitSet = {},
    .scan = {.wildsEverywhere = true, .sortsWinLines = false, .derivesFreeSpins = false},
    .bonusUI = bonusTrio<BonusDialogGorilla, BonusSceneGorilla, BonusAnimationGorilla>(
        {.fonts = {kPrizeFont, kCountFont, kRevealFont}}),
};

SymbolShow clipped(std::string file, int frames, Vec2 offset, std::string stencil) {
    return {LayoutShow{.file = std::move(file),
                       .frames = frames,
                       .offset = offset,
                       .stencil = std::move(stencil),
                       .alphaThreshold = 0.4f}};
}

const ThemeRules kRules{
    .scatterNotify = clipped("scatter1/scatterAnimate.csb", 60, {-57, -58}, "scatter_stencil.png"),
    .scatterWin = {.source = FrameSet{"scatter2/{}.png", 36}, .inCell = true},
    .bonusNotify = clipped("bonus1/bonusAnimate.csb", 60, {-57, -55}, "bonus_stencil.png"),
    .bonusWin = {.source = FrameSet{"bonus2/{}.png", 36}, .inCell = true},
    .wild = clipped("wild/wildAnimate.csb", 110, {-56.8, -55}, "wild/biankuang2.png"),
};

}  // namespace

class ThemeGorilla : public KitTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        handleKey(kWildList, Stage::beforeWin, &ThemeGorilla::handleThemeGorillaWild);
    }

    void onSpinStart() override {
        KitTheme::onSpinStart();
        // Outside free spins a list left from an earlier result must not be drawn again.
        if (!isHolding()) wildList_.clear();
        // This runs at the start of each spin, but a cell that already has its overlay is passed
        // over, so just the missing ones are added.
        for (const CellRef cell : wildList_) addExtraItemToAnimateNode(cell);
    }

    void clearAnimate() override {
        for (const auto& child : animateNode().children()) {
            if (!isHolding() || child->name() != kHoldName) child->removeFromParent();
        }
    }

    // Removes the overlays as well. If the hold goes on, the next onSpinStart finds their tags
    // gone and rebuilds them from wildList_.
    void setItemList(const Board&) override { animateNode().removeAllChildren(); }

    void hideFreeSpinNode() override {
        wildList_.clear();
        KitTheme::hideFreeSpinNode();
    }

    /// Under its overlay a held cell mostly lands on another symbol, so that the reel seems to spin on beneath.
    Column checkItems(Column column, int reel) override {
        if (!isHolding()) return column;
        Random& random = director().random();
        for (const CellRef cell : wildList_) {
            // A draw of 0 leaves the symbol as it is; any other replaces it with one of the
            // ordinary keys. Rows count from 1 and the column from 0, hence the -1. The column was
            // passed by value, so the caller's own is not changed.
            if (cell.reel == reel && random.between(0, 10) > 0) column[cell.row - 1] = random.between(1, 8);
        }
        return column;
    }

    void showFastSpeed(int reel) override {
        // A reel's own number is found as a tag once its floor has been added, that is when all
        // its cells are held. Such a reel gets no speed effect.
        if (!hasHold(reel)) KitTheme::showFastSpeed(reel);
    }

private:
    // Reel 3, row 2 gives 32. Cell tags start at 11, so they can't clash with a floor's tag, which
    // is the bare reel number, as long as there are fewer than ten reels and rows.
    static int tagOf(CellRef cell) { return cell.reel * 10 + cell.row; }

    // Either sign is enough, so the hold also covers moments when the control still counts free
    // spins but inFreeSpins is false.
    bool isHolding() const { return inFreeSpins() || ctl->freespin > 0; }
    /// An overlay is tagged by its cell, the floor of a fully held reel by that reel.
    bool hasHold(int tag) const { return static_cast<bool>(animateNode().findByTag(tag)); }

    void handleThemeGorillaWild(SpinResult& spin) {
        // The server's list replaces the old one and is not added to it.
        wildList_.clear();
        const auto cells = spin.take(kWildList);
        for (const CellRef cell : cells.value_or(std::vector<HeldCell>{})) {
            // Cells off the board are dropped here because checkItems indexes the column with the
            // row unchecked. A cell named twice is stored once, as wildList_ is a set.
            if (cell.reel >= 1 && cell.reel <= col && cell.row >= 1 && cell.row <= row) wildList_.insert(cell);
            log::d("held wild at reel", cell.reel, "row", cell.row);
        }
        ctl->handleResult();
    }

    void addExtraItemToAnimateNode(CellRef cell) {
        if (hasHold(tagOf(cell))) return;
        markAsHold(*animateNode().add(create<Sprite>(pictureOf(kWild)), getCellPos(cell.row, cell.reel)), tagOf(cell));
        // Stops at the first row without an overlay. The floor is therefore added when the last
        // open cell of the reel is filled, and once only, since a full reel gets no further
        // overlays. Its order of -1 puts it beneath them.
        for (int cellRow = 1; cellRow <= row; ++cellRow) {
            if (!hasHold(tagOf({cell.reel, cellRow}))) return;
        }
        markAsHold(*animateNode().add(colBackgroundSprite(cell.reel, true), -1), cell.reel);
    }

    static void markAsHold(Node& node, int tag) {
        node.setName(kHoldName);
        node.setTag(tag);
    }

    std::set<CellRef> wildList_;
};

template Handle<Theme> makeTheme<ThemeGorilla>();

}  // namespace valtoria
