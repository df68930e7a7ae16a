// Tiger King: the cells that the server names rise as tiles while the reels respin; and a pick game.

#include <fmt/format.h>

#include "engine/effects/GridNode.h"
#include "engine/layout/Layout.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/FeatureData.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/PickBonus.h"
#include "src/Themes/kit/SequentialRespin.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

// Runs a machine with a pick game and with respins that keep some cells in place. The result
// brings a list of boards and a matching list of holds; onSpinStop first clears both of unusable
// entries and makes them equally long. handleThemeTigerKingRespin then uses up one entry of each
// per respin, raises tiles over the held cells and calls itself again when the reels are done.
// When no boards are left, endRespins lowers the tiles, uncovers the cells and returns control to
// the result handling.
constexpr int kPanelFont = 20;
constexpr int kCounterFont = 19;
/// Of the revealed amounts, as the pick screen writes them.
constexpr int kRevealFont = BonusScene::ValueStyle{}.fontName;

class BonusDialogTigerKing : public BonusBaseDialog {
public:
    void ctor(BonusBaseControl& control) {
        BonusBaseDialog::ctor(control, {.startFrames = {0, 105},
                                        .startOutFrames = FrameRange{115, 122},
                                        .resultFrames = {0, 105},
                                        .exitFrames = FrameRange{115, 122}});
    }

protected:
    void fill(BonusPanel which, Node& panel, Coins value) override {
        const bool isWin = which != BonusPanel::start;
        const auto number =
            panel.child("numberParent")->add(create<NumberFont>(kPanelFont, value, true, isWin ? "$" : ""));
        // Longer amounts are drawn smaller so that they fit the panel: five digits give 0.8 - 0.15
        // = 0.65. The start panel keeps its full size and has no currency sign.
        if (isWin) number->setScale(0.8f - 0.03f * static_cast<float>(digitsOf(value)));
        fadeInLate(*number, 40_frames);
    }
};

class BonusSceneTigerKing : public BonusScene {
public:
    void ctor(BonusBaseControl& control) {
        BonusScene::ctor(control);
        takeItems(FrameSet{"ding{}", 15}.names());
        chances = addCounter(create<NumberFont>(kCounterFont, times, true), {112, 26}, 0.8f);
        coins = addCounter(create<NumberFont>(kCounterFont, win, true, "$"), {694, 26}, 0.7f);
        style = {.fullScaleDigit = 3, .fontSize = 1.5f};
    }
};

class BonusAnimationTigerKing : public BonusAnimation {
public:
    void ctor(BonusScene& screen) { BonusAnimation::ctor(screen, {.frames = {0, 84}, .valueDelay = 1s}); }
};

struct Hold {
    CellRef cell;
    Symbol key;
};

/// Anything but [reel, row, key] is read as a hold off the board, so that it does not spoil the others.
void read(const Field& field, Hold& hold) {
    try {
        const std::vector<Field> parts = field.items();
        // All three parts are converted before the hold is assigned, so a bad part cannot leave it
        // half filled. A list of another length leaves the hold as it came in.
        if (parts.size() == 3) hold = {{parts[0].as<int>(), parts[1].as<int>()}, parts[2].as<Symbol>()};
    } catch (const Malformed&) {
        hold = {};
    }
}

/// The holds that go with one board. A list that cannot be read holds nothing, and stays in its place.
struct Holds : std::vector<Hold> {};

// One failure empties the list rather than removing it, because lists are matched to boards by
// position and a gap would shift all the later ones.
void read(const Field& field, Holds& holds) {
    if (!readOrLog(field.name(), [&] { static_cast<std::vector<Hold>&>(holds) = field.as<std::vector<Hold>>(); })) {
        holds = {};
    }
}

/// A board that cannot be read stays in its place, empty, so that the holds of the boards after it stay theirs; the
/// spin then leaves it out with its holds.
struct RespinBoard : Board {};

void read(const Field& field, RespinBoard& board) {
    if (!readOrLog(field.name(), [&] { static_cast<Board&>(board) = field.as<Board>(); })) board = {};
}

/// A board for each respin, and the cells to hold before it.
constexpr ResultKey<std::vector<RespinBoard>> kBoards{"theme_tiger_king_extra_item_list"};
// The list at one index belongs to the board at the same index in kBoards.
constexpr ResultKey<std::vector<Holds>> kHolds{"theme_tiger_king_win_items"};
constexpr std::string_view kRespinFrame = "respin/respin.csb";
constexpr std::string_view kTileShadow = "respin/below.png";
constexpr std::string_view kTileMiddle = "respin/middle.png";
constexpr std::string_view kTileFrame = "respin/frame.png";

std::string_view tileFloor(bool isFree) {
    return isFree ? "respin/floor2.png" : "respin/floor1.png";
}

/// A low symbol's held tile is a picture of its own.
std::string ownTile(Symbol key) {
    return fmt::format("respin/i_{}.png", key.text());
}

// Decides how a tile is built and which pictures are named beforehand; layoutsShownBy and
// addExtraItemToAnimateNode both ask it.
bool hasOwnTile(Symbol key) {
    return key.number() <= 1;
}

constexpr Seconds kSlideTime = 0.5s;
constexpr Vec2 kShadowSlide{15, -15};
/// The symbol that is gilded during free spins.
constexpr Symbol kGildedKey{2};
constexpr std::string_view kGilded = "i_2_f.png";

// Higher rows slide a little further up: row 1 moves by (-8, 8) and row 3 by (-8, 10). The same
// vector is negated when the tile is lowered, which brings it back to where it began.
Vec2 tileSlide(CellRef cell) {
    return {-8, 8 + cell.row - 1};
}

const ThemeInfo kInfo{
    .id = 4,
    .lines = 25,
    .payTable = {{{0, {0, 50, 100, 500}},
                  {1, {0, 30, 75, 250}},
                  {2, {0, 25, 60, 200}},
                  {3, {0, 20, 50, 150}},
                  {4, {0, 10, 20, 100}},
                  {5, {0, 10, 20, 100}},
                  {6, {0, 5, 10, 50}},
                  {7, {0, 5, 10, 50}},
                  {8, {0, 5, 10, 50}},
                  {kWild, {0, 50, 300, 1000}},
                  {kScatter, {0, 5, 10, 25}}}},
    .orbitSet = {},
    .scan = {.allScatterRows = true,
             .allBonusRows = true,
             .wildsEverywhere = true,
             .sortsWinLines = false,
             .derivesBonusGame = false},
    .anticipation = Anticipate::never(),
    .bonusUI = bonusTrio<BonusDialogTigerKing, BonusSceneTigerKing, BonusAnimationTigerKing>(
        {.fonts = {kPanelFont, kCounterFont, kRevealFont}}),
};

const ThemeRules kRules{
    .placement = {.bans = {{{kWild}, {2, 4}, kFirstBoard}}},
    .scatterWin = {.source = FrameSet{"scatter2/{}.png", 36}, .inCell = true},
    .bonusWin = {LayoutShow{"bonus2/bonusAnimate.csb", 125, {-57, -55}, 25.0 / 33}},
    .wild = {FrameSet{"wild/{}.png", 36}},
    .symbolFrames = {{0, {"0/{}.png", 36}}, {1, {"1/{}.png", 36}}},
};

}  // namespace

class ThemeTigerKing : public KitTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        // The holds are read without a handler of their own, as the handler for the boards uses
        // them up together with the boards.
        readKey(kHolds);
        handleKey(kBoards, Stage::beforeWin, &ThemeTigerKing::handleThemeTigerKingRespin);
    }

    void onEnterTheme(const EnterThemeReply&) override { loadMusic(kRespinSound); }

    void updateReelFreeBack(Sprite& floor, bool on, int reel) override {
        KitTheme::updateReelFreeBack(floor, on, reel);
        // Swaps the symbol's picture for the whole theme, not for one reel; further calls with the
        // same state just set it again.
        pics[kGildedKey] = getPic(on ? kGilded : "i_2.png");
    }

    /// Leaves the result with sound boards only, and exactly one list of sound holds for each.
    void onSpinStop(SpinResult& spin) override {
        auto* boards = spin.find(kBoards);
        if (!boards) return;
        auto holds = spin.take(kHolds).value_or(std::vector<Holds>{});
        // Gives each board a list before the two are walked together. With three boards and two
        // lists the third board gets an empty one; surplus lists are dropped.
        holds.resize(boards->size());
        // Walking from the back keeps the indexes still to come valid when a board and its holds
        // are erased.
        for (auto index = std::ssize(*boards) - 1; index >= 0; --index) {
            std::erase_if(holds[index], [this](const Hold& hold) { return !checkEntry(hasTile(hold), kHolds.name); });
            if (checkEntry(isDrawable(*this, (*boards)[index]), kBoards.name)) continue;
            boards->erase(boards->begin() + index);
            holds.erase(holds.begin() + index);
        }
        // The holds were taken out of the result above, so they must be put back for the respin
        // handler to find.
        spin.set(kHolds, std::move(holds));
    }

protected:
    std::vector<std::string> freeBackPictures() const override { return {getPic(kGilded)}; }

private:
    /// The shadow and the holder move within the back piece, whose plate stays over the reel's own cell.
    struct Tile {
        Handle<Node> back;
        Handle<Node> shadow;
        Handle<Node> holder;
        Handle<Node> front;
    };

    // A numbered symbol must lie below the machine's symbol count, and any other must be one of
    // its special keys. Reels and rows count from 1, so a cell with a 0 in it is refused.
    bool hasTile(const Hold& hold) const {
        const auto [reel, cellRow] = hold.cell;
        const bool isOwnKey =
            hold.key.isNumber() ? hold.key.number() < count : std::ranges::count(info().specialKeys, hold.key) > 0;
        return isOwnKey && reel >= 1 && reel <= col && cellRow >= 1 && cellRow <= row;
    }

    // Names the pictures that the respins will put up, with the same choices as
    // addExtraItemToAnimateNode; a picture added there belongs here too. The holds are looked at
    // and not taken, since the respins still need them.
    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = KitTheme::layoutsShownBy(result);
        if (!result.has(kBoards.name)) return layouts;
        layouts.push_back(getPic(kRespinFrame));
        for (const std::string_view picture : {kTileShadow, kTileMiddle}) layouts.push_back(getPic(picture));
        const auto* holds = result.find(kHolds);
        if (!holds) return layouts;
        for (const Holds& each : *holds) {
            for (const Hold& hold : each) {
                if (hasOwnTile(hold.key)) {
                    layouts.push_back(getPic(ownTile(hold.key)));
                } else {
                    layouts.push_back(getPic(kTileFrame));
                    layouts.push_back(getPic(tileFloor(isFreeTile())));
                }
            }
        }
        return layouts;
    }

    // Called once by the result handling and then again after each respin, until the boards run
    // out. It relies on onSpinStop having stored a holds list for each board, as the holds are
    // dereferenced without a check.
    void handleThemeTigerKingRespin(SpinResult& spin) {
        auto& boards = *spin.find(kBoards);
        if (boards.empty()) return endRespins(spin);

        checkUpperLayer();
        addAllExtraItemToAnimateNode(takeFirst(*spin.find(kHolds)));
        // Before the reels, as the respins may all be over within `run`.
        respins_.restartSound();
        // The callback asks for the current result afresh instead of keeping the reference passed
        // in.
        respins_.run(takeFirst(boards), nullptr, [this] { handleThemeTigerKingRespin(*result()); });
    }

    void checkUpperLayer() {
        // The layer is built for the first respin and kept for those that follow, so tiles raised
        // earlier stay up.
        if (upperLayer_) return;
        upperLayer_ = shakyNode->add(create<Node>(), 2);
        upperLayer_->add(create<Layout>(getPic(kRespinFrame)))->setName("respinFrame");
        // The back pieces use orders up to ten times the reel number, such as 49 for reel 5, row
        // 1, so 100 keeps the front pieces above them all.
        topLayer_ = upperLayer_->add(create<Node>(), 100);
    }

    void addAllExtraItemToAnimateNode(const std::vector<Hold>& holds) {
        for (const auto& [cell, key] : holds) {
            // A tile is built only where hold returns true. Building a second one for a cell would
            // overwrite its entry in tiles_, and the first tile could no longer be taken down.
            if (respins_.hold(cell, key)) addExtraItemToAnimateNode(cell, key);
        }
        playMusic("z1");
    }

    void addExtraItemToAnimateNode(CellRef cell, Symbol key) {
        // Cell positions are relative to the spin layer, while the tiles hang on another node, so
        // the layer's own position is added.
        const Vec2 centre = spinLayer->position() + getCellPos(cell.row, cell.reel);
        const int tag = cell.reel * 10 + cell.row;
        Tile& tile = tiles_[cell];

        // Within a reel the back pieces of lower row numbers lie in front: on reel 3, row 1 gets
        // 29 and row 2 gets 28.
        tile.back = upperLayer_->add(create<Node>(), centre, cell.reel * 10 - cell.row);
        tile.back->setTag(tag);
        tile.shadow = tile.back->add(create<Sprite>(getPic(kTileShadow)));
        tile.shadow->setOpacity(165);
        tile.shadow->setScale(0.97f);
        tile.back->add(create<Sprite>(getPic(kTileMiddle)));
        tile.holder = tile.back->add(create<Node>());

        // The front pieces stack the other way round, by the tag: on reel 3, row 1 gets 31 and row
        // 2 gets 32.
        tile.front = topLayer_->add(create<Node>(), centre, tag);
        tile.front->setTag(tag);
        tile.front->setName("held");
        // Without a picture of its own the tile is put together: the frame moves with the holder,
        // and the floor and then the symbol go on the front piece.
        if (!hasOwnTile(key)) {
            tile.holder->add(create<Sprite>(getPic(kTileFrame)));
            tile.front->add(create<Sprite>(getPic(tileFloor(isFreeTile()))));
            tile.front->add(create<Sprite>(pictureOf(key)));
        } else {
            tile.front->add(create<Sprite>(getPic(ownTile(key))));
        }
        slide(tile, tileSlide(cell), kShadowSlide);
        tile.front->runAction(act::moveBy(kSlideTime, tileSlide(cell)));
    }

    // Also true when free spins are still to be played although the current spin is not one of
    // them.
    bool isFreeTile() const { return inFreeSpins() || ctl->freespin > 0; }

    /// The front piece slides in with the holder, but stays put while the tile is taken off.
    static void slide(const Tile& tile, Vec2 holder, Vec2 shadow) {
        tile.holder->runAction(act::moveBy(kSlideTime, holder));
        tile.shadow->runAction(act::moveBy(kSlideTime, shadow));
    }

    void endRespins(SpinResult& spin) {
        // Both lists are taken off the result before handleResult goes on, and the specials are
        // worked out again because the respins have changed the board.
        spin.take(kBoards);
        spin.take(kHolds);
        genSpecials();
        stopMusic(kRespinSound);
        stopMusic("n3");
        // No layer means that no respin was played, for instance because onSpinStop dropped every
        // board, so there are no tiles to lower.
        if (!upperLayer_) {
            after(0.2s, [this] { ctl->handleResult(); });
            return;
        }
        // The tiles start down at 0.2 s, the cells are uncovered at 0.6 s, the pieces go at 0.7 s
        // and the layer at 1 s. Changing one of these times means checking the others.
        after(0.2s, [this] { removeAllExtraItems(); });
        after(1s, [this] {
            // Clearing the handle makes the next run of respins build a new layer; topLayer_ is a
            // child of this one and leaves with it.
            std::exchange(upperLayer_, nullptr)->removeFromParent();
            respins_.release();
            ctl->handleResult();
        });
    }

    void removeAllExtraItems() {
        // The map is emptied before the loop, so tiles_ is ready for new holds while the old
        // pieces are still moving away.
        for (const auto& [cell, tile] : std::exchange(tiles_, {})) removeExtraItem(tile, cell);
    }

    void removeExtraItem(const Tile& tile, CellRef cell) {
        slide(tile, -tileSlide(cell), -kShadowSlide);
        // The reel's own symbol comes back 0.1 s before the tile's pieces are removed, so the cell
        // does not show empty in between. The cell is captured by value, as the tile's map entry
        // is gone by then.
        after(0.4s, [this, cell] { respins_.uncover(cell); });
        for (const auto& piece : {tile.back, tile.front}) {
            piece->runAction(act::sequence({act::delay(kSlideTime), act::removeSelf()}));
        }
    }

    SequentialRespin respins_{*this, 1, SequentialRespin::Cover::mostly};
    // Keyed by cell, so a held cell has one tile for as long as the respins last.
    std::map<CellRef, Tile> tiles_;
    /// Holds the respin frame and the tiles' back pieces, and above them `topLayer_` with their front pieces.
    Handle<Node> upperLayer_;
    Handle<Node> topLayer_;
};

template Handle<Theme> makeTheme<ThemeTigerKing>();

}  // namespace valtoria
