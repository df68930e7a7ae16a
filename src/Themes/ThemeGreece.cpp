// Greece: oversize scatters and bonus symbols, wilds that grow to fill their reel in free spins, and picks until "end".

#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/PickBonus.h"
#include "src/Themes/kit/TallWild.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

// Grows wilds over their whole reel in free spins, keeps oversize symbols stacked in the right
// order, and sets up a pick game of twelve items. In free spins animateWild starts a chain: a
// transition show, then a tall wild with its own win show, and the returned time covers both.
// orderOf gives the stacking order to the first board and to refills alike. Outside free spins
// wilds use the ordinary show from kRules. The dialog, scene and animation classes are handed over
// through kInfo.
constexpr int kCountFont = 19;
constexpr std::string_view kCoinsFont = "bonusgame/800D.fnt";
/// Of the revealed words and amounts, as the pick screen writes them.
constexpr int kRevealFont = BonusScene::ValueStyle{}.fontName;

class BonusDialogGreece : public BonusBaseDialog {
public:
    void ctor(BonusBaseControl& control) {
        BonusBaseDialog::ctor(
            control, {.startFrames = {0, 130}, .startOutFrames = FrameRange{150, 160}, .resultFrames = {0, 130}});
    }

protected:
    void fill(BonusPanel which, Node& panel, Coins value) override {
        if (which == BonusPanel::result) panel.child<Label>("ziti")->setString(COIN_PARSER(value));
    }
};

class BonusSceneGreece : public BonusScene {
public:
    void ctor(BonusBaseControl& control) {
        constexpr int kItems = 12;
        // Set before BonusScene::ctor, so that the base class already finds the count in place.
        control.data.count = kItems;
        BonusScene::ctor(control);
        // The items are found by names padded to two digits, such as 07, and not by tag.
        takeItems(FrameSet{"{:02}", kItems}.names());
        node->child("tuo")->setZOrder(2);
        // The picks left are counted, but never shown.
        chances = addCounter(create<NumberFont>(kCountFont, times, true), {112, 26}, 0);
        const std::string font = control.theme().getPic(kCoinsFont);
        coins = addCounter(create<NumberFont>(font, win, true, "$"), {694, 26}, 1.2f);
        style = {.fullScaleDigit = 3, .fontSize = 1.9f};
    }
};

class BonusAnimationGreece : public BonusAnimation {
public:
    void ctor(BonusScene& screen) {
        BonusAnimation::ctor(
            screen, {.frames = {0, 47}, .offset = {-79, -49}, .z = 3, .valueOffset = {0, 10}, .wordScale = 0.6f});
    }
};

const ThemeInfo kInfo{
    .id = 5,
    .symbols = 11,
    .sideOffset = {51, 36},
    .big_pic = {kScatter, kBonus},
    .orbitSet = {0, 1, 2},
    .anticipation = Anticipate::reel(4).after(2, 3, {kScatter, kBonus}),
    .bonusUI = bonusTrio<BonusDialogGreece, BonusSceneGreece, BonusAnimationGreece>(
        {.fonts = {kCountFont, kRevealFont}, .ownFonts = {kCoinsFont}}),
};

LayoutShow clipped(std::string file, int frames, std::string stencil, Vec2 offset = {}) {
    // Filled by position, so the arguments must follow the order of LayoutShow's fields; the last
    // two are the stencil and its alpha threshold.
    return {std::move(file), frames, offset, 1, std::move(stencil), 0.5f};
}

constexpr int kWinFrames = 180;
constexpr int kNoticeFrames = 90;
constexpr int kTransitionFrames = 75;
constexpr Vec2 kBonusDrop{0, -16};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter, kBonus}, {1, 5}},
                           {.keys = {kScatter, kBonus}, .when = kFirstSpare | kFillerInPlay}}},
    .scatterNotify = {clipped("scatter_notify/scatterAnimate.csb", kNoticeFrames, "scatter_notify/sunshade.png"),
                      Neighbours::below},
    .scatterWin = {clipped("scatter/scatterAnimate.csb", kWinFrames, "scatter/sunshade.png"), Neighbours::below},
    .bonusNotify = {clipped("bonus_notify/bonusAnimate.csb", kNoticeFrames, "bonus_notify/sunshade.png", kBonusDrop)},
    .bonusWin = {clipped("bonus/bonusAnimate.csb", kWinFrames, "bonus_notify/sunshade.png", kBonusDrop)},
    .wild = {clipped("wild/wildAnimate.csb", kWinFrames, "wild/sunshade.png"), Neighbours::aboveAndBelow},
};

}  // namespace

class ThemeGreece : public KitTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        // These two layouts belong to the growing wild and do not appear in kRules, so they are
        // named here.
        warmUp({"wild_expanding/zhuanchang.csb", "wild_freespin/wildAnimate.csb"});
    }

    void setControl(ThemeControl& control) override {
        KitTheme::setControl(control);
        // The base call must come first, since both side pictures are dereferenced here. From now
        // on the two fields refer to the copies among the reels.
        left = copyIntoReels(*left);
        right = copyIntoReels(*right);
    }

    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override {
        const auto time = KitTheme::animateItem(kind, reel, cellRow, trigger);
        // A scatter is larger than its cell, and bonus symbols belong above scatters. When the
        // scatter's show plays, a bonus symbol one row up is therefore added to the animation node
        // for the same time.
        if (time && kind == kScatter && board().at(reel, cellRow + 1) == kBonus) {
            addExtraItem(animateNode(), reel, cellRow + 1, *time);
        }
        return time;
    }

    // Outside free spins no wild grows, so there is nothing to wait for.
    Seconds animateWild(int reel) override { return inFreeSpins() ? runWildExcessAction(reel) : 0s; }

    Handle<Node> drawPayLineItem(int reel, int cellRow) override {
        // In free spins a reel with a wild is covered by one tall picture, so its cells get just a
        // frame in place of the usual item.
        if (inFreeSpins() && specials().w.contains(reel)) return makeLineFrame(reel, cellRow);
        return KitTheme::drawPayLineItem(reel, cellRow);
    }

protected:
    int firstBoardOrder(Symbol key, int cellRow) const override { return orderOf(key, cellRow); }
    // A refill has no row yet; its landing index takes that place, so a symbol stacks the same way
    // as on the first board.
    int refillOrder(Symbol key, const Refill& refill) const override { return orderOf(key, refill.landingIndex); }

private:
    /// Lower rows lie over higher ones, and bonus symbols over scatters.
    static int orderOf(Symbol key, int position) {
        // In row 1 a bonus symbol gets 29 and a scatter 19; in row 3 they get 27 and 17. The gap
        // of ten keeps bonus symbols on top while positions differ by less than ten.
        if (key == kBonus) return 30 - position;
        return key == kScatter ? 20 - position : 0;
    }

    /// Between the floors and the symbols.
    Handle<Sprite> copyIntoReels(const Sprite& side) {
        // Subtracting the layer's position turns the side's place into one within the layer: a
        // side at x 50 and a layer at x 20 give 30. The anchor has to be copied too, or the
        // picture would shift.
        const auto copy = spinLayer->add(create<Sprite>(side.picture()), side.position() - spinLayer->position(), 1);
        copy->setAnchor(side.anchor());
        return copy;
    }

    Size sizeOf(std::string_view picture) const { return create<Sprite>(getPic(picture))->size(); }

    Seconds runWildExcessAction(int reel) {
        constexpr const char* kStencil = "wild_expanding/sunshade.png";
        nextSpinInterval = 4s;
        // The layout is placed by its corner, so it is moved down by half the stencil's height: a
        // height of 299 gives -150.
        const Vec2 corner{-76.5, -(sizeOf(kStencil).height + 1) / 2};
        const SymbolShow transition{clipped("wild_expanding/zhuanchang.csb", kTransitionFrames, kStencil, corner)};
        const auto show = playSymbolShow(*this, transition, reel, kMiddleRow);
        const Seconds growing = show ? show->duration : Seconds{};
        playMusic("w2", Play::once);
        // On the cell, so that it outlasts the player's stop, but not the next spin.
        cellAt(reel, kMiddleRow).after(growing, [this, reel] {
            // The tall wild takes the place of the transition at the moment that ends, and its win
            // show then plays over it. If the transition could not be shown, growing is zero and
            // this follows without a delay.
            showTallWild(*this, reel, "i_w_e.png", 0);
            runBarWildAction(reel);
        });
        return growing + frames(kWinFrames);
    }

    void runBarWildAction(int reel) {
        constexpr const char* kStencil = "wild_freespin/sunshade.png";
        // Minus half the stencil's size centres the layout on the middle cell: 150 by 300 gives
        // {-75, -150}.
        const Vec2 corner = Vec2{} - sizeOf(kStencil).center();
        playSymbolShow(*this, {clipped("wild_freespin/wildAnimate.csb", kWinFrames, kStencil, corner)}, reel,
                       kMiddleRow);
        // The frame is added apart from the clipped show, so the stencil does not cut it. The
        // shared corner keeps the two aligned, and order 1 lifts the frame.
        addNimboAnimation(animateNode(), "wild_freespin/frame.csb", getCellPos(kMiddleRow, reel) + corner, kWinFrames,
                          {.speed = 1})
            .node->setZOrder(1);
    }
};

template Handle<Theme> makeTheme<ThemeGreece>();

}  // namespace valtoria
