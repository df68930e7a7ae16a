// Magic: the three best symbols come in stacks, and the pick game is a table of 24 cards.

#include <fmt/format.h>

#include "src/Model/SpinResult.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/PickBonus.h"

namespace valtoria {
namespace {

constexpr int kCountFont = 10;
/// Of the revealed words and amounts, as the pick screen writes them.
constexpr int kRevealFont = BonusScene::ValueStyle{}.fontName;

class BonusDialogMagic : public BonusBaseDialog {
public:
    void ctor(BonusBaseControl& control) {
        BonusBaseDialog::ctor(
            control, {.startFrames = {0, 130}, .startOutFrames = FrameRange{150, 160}, .resultFrames = {0, 130}});
    }

protected:
    // The start panel shows the amount held in the bonus data, or 0 if there is none, along with
    // the value passed in. The result panel has one label and shows the value alone.
    void fill(BonusPanel which, Node& panel, Coins value) override {
        if (which == BonusPanel::result) return panel.child<Label>("ziti")->setString(COIN_PARSER(value));
        panel.child<Label>("ziti1")->setString(COIN_PARSER(ctl->data.coins.value_or(0)));
        panel.child<Label>("lucky/ziti2")->setString(FONTS::commas(value));
    }
};

class BonusSceneMagic : public BonusScene {
public:
    void ctor(BonusBaseControl& control) {
        constexpr const char* kTitle = "20";
        BonusScene::ctor(control);
        // The names run from "2" to "26", 25 in all. "20" is the title and no card, and taking it
        // out leaves the 24 cards.
        auto cards = FrameSet{"{}", 25, 2}.names();
        std::erase(cards, kTitle);
        takeItems(cards);
        node->child(kTitle)->setZOrder(2);
        chances = addCounter(create<NumberFont>(kCountFont, times, true), {112, 26}, 1);
        coins = addCounter(create<NumberFont>(kCountFont, win, true, "$"), {694, 26}, 1);
        style = {.fullScaleDigit = 3, .fontSize = 1.5f};
    }
};

class BonusAnimationMagic : public BonusAnimation {
public:
    void ctor(BonusScene& screen) {
        BonusAnimation::ctor(screen, {.frames = {0, 47}, .offset = {-72.89, -67.64}, .z = 3});
    }

    void show(Node& card, const BonusValue& value) override {
        // File names have two digits: the card with tag 7 shows 07.png. Both sprites get the face
        // before the base class starts the show, or it would open with the picture of an earlier
        // card.
        const std::string face = scene->ctl->theme().getPic(fmt::format("bonusgame/{:02}.png", card.tag()));
        for (const char* name : {"kapai", "kapai1"}) node->child<Sprite>(name)->setPicture(face);
        BonusAnimation::show(card, value);
    }
};

const SymbolSet STACKPICS{0, 1, 2};
constexpr int kLongestRun = 5;

const ThemeInfo kInfo{
    .id = 1,
    .lines = 30,
    .sideOffset = {53, 36},
    .orbitSet = {2},
    .isStacked = true,
    .bonusUI = bonusTrio<BonusDialogMagic, BonusSceneMagic, BonusAnimationMagic>({.fonts = {kCountFont, kRevealFont}}),
};

// Of the three stacked symbols, 0 and 1 have frames here; 2 has none and is in the orbitSet of
// kInfo instead.
const ThemeRules kRules{
    .scatterNotify = {FrameSet{"scatter_notify/{}.png", 18}},
    .scatterWin = {FrameSet{"scatter/{}.png", 36}},
    .bonusNotify = {FrameSet{"bonus_notify/{}.png", 18}},
    .bonusWin = {FrameSet{"bonus/{}.png", 36}},
    .wild = {FrameSet{"wild/{}.png", 36}},
    .symbolFrames = {{0, {"0/{}.png", 36}}, {1, {"1/{}.png", 36}}},
};

}  // namespace

class ThemeMagic : public KitTheme {
public:
    void ctor() { KitTheme::ctor(kInfo, kRules); }

    std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow) override {
        constexpr int kFirstSymbolSound = 8;
        // Symbol 0 plays n8 and symbol 1 plays n9. A symbol without frames in the rules adds no
        // sound here.
        if (rules().symbolFrames.contains(key)) playMusic(fmt::format("n{}", key.number() + kFirstSymbolSound));
        return KitTheme::getItemAnimate(key, reel, cellRow);
    }

protected:
    /// From its first stacked symbol upwards, a reel shows nothing else.
    Symbol firstBoardKey(Symbol key, int, int reel) override {
        // Depends on the order of calls, lower cells first: keys 5, 1, 7 come out as 5, 1, 1. The
        // stack that is found stays set for as long as the theme lives.
        Symbol& stack = initialPics_[reel];
        if (stack.isNone() && STACKPICS.contains(key)) stack = key;
        return stack.isNone() ? key : stack;
    }

    Symbol refillKey(Symbol key, const Refill& refill) override {
        Run& run = stackedItems_[refill.reel];
        // A filler repeats the last stacked symbol until the run is five long. The next keeps the
        // key it came with: after five 1s a 7 shows as 7, and as run.key is still 1, the filler
        // after that starts on 1 again.
        if (!refill.isResult() && run.cnt < kLongestRun && !run.key.isNone()) key = run.key;
        // The count starts afresh after a full run, at the first result cell, and at a result
        // symbol that differs from the run's. The key is left standing, since the fillers to come
        // go back to it.
        if (run.cnt >= kLongestRun || refill.landingIndex == 1 || (refill.isResult() && key != run.key)) run.cnt = 0;
        if (STACKPICS.contains(key)) run = {run.cnt + 1, key};
        if (refill.landingIndex != Refill::kBeforeResult) return key;

        // The last fillers lead a stack into the result's bottom row, and begin none that the result would cut off.
        const Symbol bottom = comingBottomKey(refill.reel);
        if (STACKPICS.contains(bottom)) return bottom;
        // A stacked symbol that would just begin here gives way to a normal one, while a run
        // already under way may end here. With the bottom row still unknown, the key is left as it
        // is.
        return !bottom.isNone() && STACKPICS.contains(key) && run.cnt == 1 ? getNormalKey() : key;
    }

private:
    struct Run {
        int cnt = 0;
        /// The stacked symbol that the reel showed last.
        Symbol key;
    };

    /// No symbol until the reel has been handed its result.
    Symbol comingBottomKey(int reel) const {
        if (!result()) return {};
        const auto lead = result()->preLoadStatckedItems.find(reel);
        return lead == result()->preLoadStatckedItems.end() ? Symbol{} : lead->second.key;
    }

    /// Both by reel.
    std::map<int, Symbol> initialPics_;
    // Kept from one refill to the next. A reel's entry starts out empty on first use, and with no
    // key in it the fillers pass unchanged.
    std::map<int, Run> stackedItems_;
};

template Handle<Theme> makeTheme<ThemeMagic>();

}  // namespace valtoria
