// Medusa: in free spins a wild holds its whole reel to the end of the run; the pick game is among twelve soldiers.

#include <fmt/format.h>

#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/PickBonus.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

constexpr int kCountFont = 19;
constexpr int kPrizeFont = 5;
/// Of the revealed words and amounts, as the pick screen writes them.
constexpr int kRevealFont = BonusScene::ValueStyle{}.fontName;

class BonusDialogMedusa : public BonusBaseDialog {
public:
    void ctor(BonusBaseControl& control) {
        BonusBaseDialog::ctor(control, {.startFrames = {0, 109}, .resultFrames = {0, 145}});
    }

    // The constructor gives no closing frames, so the dialog goes at once.
    void exit() override { removeFromParent(); }

protected:
    void fill(BonusPanel which, Node& panel, Coins value) override {
        const bool isStart = which == BonusPanel::start;
        const auto number =
            isStart ? create<NumberFont>(kCountFont, value, true) : create<NumberFont>(kPrizeFont, value, true, "$");
        number->setScale(isStart ? 1 : 1.4f);
        fadeInLate(*panel.add(number), 50_frames);
    }
};

class BonusSceneMedusa : public BonusScene {
public:
    void ctor(BonusBaseControl& control) {
        BonusScene::ctor(control);
        // The second child is what can be picked, so the plinth under it stays out of items. A
        // place with fewer than two children has no soldier and is passed over.
        for (const std::string& place : FrameSet{"{}", 12}.names()) {
            // A plinth, and the soldier on it.
            if (const auto parts = node->child(place)->children(); parts.size() > 1) items.push_back(parts[1]);
        }
        chances = addCounter(create<NumberFont>(kCountFont, times, true), {112, 26}, 0.8f);
        coins = addCounter(create<NumberFont>(kCountFont, win, true, "$"), {694, 26}, 0.7f);
        style = {.fullScaleDigit = 3, .fontSize = 1.5f, .picScale = 0.6f};
    }
};

class BonusAnimationMedusa : public BonusAnimation {
public:
    void ctor(BonusScene& screen) {
        BonusAnimation::ctor(screen, {.frames = {0, 85}, .valueDelay = 1s, .wordScale = 0.6f});
    }

    void show(Node& item, const BonusValue& value) override {
        // The picked item's tag chooses the picture. Both sprites have it before the base class
        // starts the show, so the soldier seen there is the one that was touched.
        const std::string soldier = scene->ctl->theme().getPic(fmt::format("bonusgame/shibing{}.png", item.tag()));
        for (const char* path : {"shibing1/shibing1", "shibing1/shibing2"})
            node->child<Sprite>(path)->setPicture(soldier);
        BonusAnimation::show(item, value);
    }
};

// Holds for a reel with at least two bonus reels to its left: bonuses on reels 1 and 3 rouse reels
// 4 and 5, but not reel 3.
bool promisesBonus(int reel, const Specials& specials) {
    return reelsBefore(specials.b, reel) >= 2;
}

// Scatters count for reel 3 alone, when reels 1 and 2 both have one. getSpeedup asks promisesBonus
// instead, so a pair of scatters anticipates without the speed-up.
bool isAnticipated(int reel, const Specials& specials) {
    return promisesBonus(reel, specials) || (reel == 3 && reelsBefore(specials.s, reel) == 2);
}

const ThemeInfo kInfo{
    .id = 6,
    .symbols = 10,
    .lines = 30,
    .sideOffset = {49, 36},
    .orbitSet = {0},
    .scan = {.wildsEverywhere = true, .sortsWinLines = false, .derivesFreeSpins = false},
    .anticipation = isAnticipated,
    .bonusUI = bonusTrio<BonusDialogMedusa, BonusSceneMedusa, BonusAnimationMedusa>(
        {.fonts = {kCountFont, kPrizeFont, kRevealFont}}),
};

// Both landing shows are cut out with i_s.png, so a change to that picture alters the bonus as
// well as the scatter.
SymbolShow landing(std::string file) {
    return {LayoutShow{.file = std::move(file), .frames = 60, .offset = {-57, -55}, .stencil = "i_s.png"}};
}

// Wilds are kept off reels 1 and 5 on the first board and in result cells. The ban doesn't name
// the fillers that pass in between.
const ThemeRules kRules{
    .placement = {.bans = {{{kWild}, {1, 5}, kFirstBoard | kResultCell}}},
    .scatterNotify = landing("scatter1/scatterAnimate.csb"),
    .scatterWin = {.source = FrameSet{"scatter2/scatter_000{:02}.png", 36, 0}, .inCell = true},
    .bonusNotify = landing("bonus1/bonusAnimate.csb"),
    .bonusWin = {.source = FrameSet{"bonus2/bonus_000{:02}.png", 36, 0}, .inCell = true},
    .symbolFrames = {{kWild, {"wild_normal/meidusha_000{:02}.png", 36, 0}}},
};

// Takes 36 pictures from number 13 on, so the last is 13 + 36 - 1 = 48.
const FrameSet kHoldBody{"wild/{}.png", 36, 13};
/// A hold's pictures reach this far beyond its reel on either side.
constexpr float kHoldOverhang = 95.5f;

}  // namespace

class ThemeMedusa : public KitTheme {
public:
    void ctor() { KitTheme::ctor(kInfo, kRules); }

    void initPics() override {
        KitTheme::initPics();
        pics[kDiamond] = getPic("i_d.png");
        for (int part = 1; part <= 3; ++part) {
            specialPics[Symbol(fmt::format("w{}", part))] = getPic(fmt::format("wild/wild{}.png", part));
        }
    }

    Handle<Node> getSpecialSprite(Symbol key) override {
        if (key == kScatter) return create<Sprite>(getPic("scatter1/scatter.png"));
        if (key == kBonus) return create<Sprite>(getPic("bonus1/bonus.png"));
        return KitTheme::getSpecialSprite(key);
    }

    bool getSpeedup(int reel) override { return promisesBonus(reel, specials()); }

    /// A win's sprite goes as its last picture comes up.
    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override {
        if (!trigger) return KitTheme::animateItem(kind, reel, cellRow, false);
        const auto show = playSymbolShow(*this, kind == kBonus ? rules().bonusWin : rules().scatterWin, reel, cellRow);
        if (!show) return std::nullopt;
        // One picture short of the show's full length. The sprite is removed after this time and
        // the same time is returned, so the caller can go on just as it leaves.
        const Seconds time = show->duration - kPictureTime;
        show->node->runAction(act::sequence({act::delay(time), act::removeSelf()}));
        return time;
    }

    // Outside free spins, or on a reel already held, this does nothing, so repeated calls don't
    // pile up holds. It returns 0s so that the hold's animation keeps nobody waiting.
    Seconds animateWild(int reel) override {
        if (inFreeSpins() && !holds_.contains(reel)) addHold(reel);
        return 0s;
    }

    // In free spins a reel with a wild is animated as a whole and not by the cell: an idle hold
    // plays its frames again, a missing one is put up through animateWild, and one still moving is
    // left to finish.
    Handle<Node> drawPayLineItem(int reel, int cellRow) override {
        const auto hold = holds_.find(reel);
        if (!inFreeSpins() || !specials().w.contains(reel)) {
            animateCell(reel, cellRow);
        } else if (hold != holds_.end() && !hold->second->hasActions()) {
            hold->second->runAction(frameAction(kHoldBody));
            playMusic("w1");
        } else {
            animateWild(reel);
        }
        return makeLineFrame(reel, cellRow);
    }

    void hideFreeSpinNode() override {
        KitTheme::hideFreeSpinNode();
        // Holds last from spin to spin, as this is the one place that takes them out of holds_.
        // The exchange empties the map, so that the next free spins begin with no reel held.
        for (const auto& [reel, hold] : std::exchange(holds_, {})) hold->removeFromParent();
    }

private:
    void addHold(int reel) {
        constexpr int kAboveReels = 1;
        // Has the same z as the hold and is added before it, so it lies below the hold and above
        // the reels.
        const auto floor = spinLayer->node->add(colBackgroundSprite(reel, true), kAboveReels);
        floor->setOpacity(0);
        floor->runAction(act::sequence({act::fadeIn(0.6s), act::delay(0.5s), act::removeSelf()}));
        // The timer belongs to floor, which is removed after 0.6s + 0.5s = 1.1s. A delay longer
        // than that would leave the hold without its sound.
        floor->after(1s, [this] { playMusic("w1"); });

        // The sprite starts without a picture and gets its frames from runFullReelAnimation below.
        // Its left edge is at -95.5 for reel 1 and at cellw - 95.5 for reel 2.
        const auto hold =
            spinLayer->node->add(create<Sprite>(), {cellw * (reel - 1.0) - kHoldOverhang, 0}, kAboveReels);
        hold->setAnchor(anchor::bottomLeft);
        hold->setName("hold");
        // Entered as soon as it is made, so that animateWild finds the reel held and doesn't add a
        // second one.
        holds_[reel] = hold;
        runFullReelAnimation(*hold, 1, kHoldBody.first, kHoldBody.first + kHoldBody.count - 1, 1);
    }

    /// By reel.
    std::map<int, Handle<Sprite>> holds_;
};

template Handle<Theme> makeTheme<ThemeMedusa>();

}  // namespace valtoria
