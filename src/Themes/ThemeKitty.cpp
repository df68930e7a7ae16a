// Kitty: bows fill a collect meter, and three gem picks count up the free spins.

#include <fmt/format.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "src/Common/RandomPop.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/CollectMeter.h"
#include "src/Themes/kit/PickBonus.h"
#include "src/Themes/kit/StartGame.h"

namespace valtoria {
namespace {

constexpr Symbol kBow{"j"};
constexpr ResultKey<BonusGameRecord> kGemGame{"theme_kitty_free_spin_game"};
// Serves as the number of picks, as the diamonds needed for the extra spins and as the number of
// diamond marks, so the three change together.
constexpr int kPicks = 3;
constexpr int kStartFont = 20;
constexpr int kCounterFont = 18;

class BonusDialogKitty : public BonusBaseDialog {
public:
    void ctor(BonusBaseControl& control) {
        BonusBaseDialog::ctor(control, {.startFrames = {0, 115}, .startOutFrames = FrameRange{135, 145}});
    }

    /// There is no result page: the free-spin dialog announces what was won.
    void show(BonusPanel panel, Coins value) override {
        // Just the start panel is passed to the base class, which is why fill needs no case for
        // another panel.
        if (panel == BonusPanel::start) return BonusBaseDialog::show(panel, value);
        ctl->finishUnpaid();
        removeFromParent();
    }

protected:
    void fill(BonusPanel, Node& panel, Coins picks) override {
        fadeInLate(*panel.child("numberParent")->add(FONTS::create(kStartFont, FONTS::commas(picks))), 40_frames);
    }
};

/// Its counter is for show alone: the server has settled the free spins, and is told nothing.
class BonusSceneKitty : public BonusScene {
public:
    void ctor(BonusBaseControl& control) {
        constexpr int kGems = 25;
        BonusScene::ctor(control);
        // Set after the base constructor, so that nothing done there can replace it, and before
        // the counter that first shows it is made.
        win = kLeastSpins;
        takeItems(FrameSet{"beijing/fenjie{}", kGems}.names());
        chances = addCounter(create<NumberFont>(kCounterFont, times, true), {88, 262}, 1.4f);
        coins = addCounter(create<NumberFont>(kCounterFont, win, true), {712, 262}, 1.4f);
        showDiamondMark();
    }

    // Runs once a picked gem has turned over, and adds it to the count that starts at 7. Picks of
    // 5, 2 and 5 give 7 + 5 + 2 + 5 = 19; three diamonds give 7 + 15 + 10 = 32. The extra 10 is
    // added once at most, as the diamond count can't reach 3 before the last pick.
    void onAnimationFinished() override {
        if (picked_ == kDiamondGem) ++diamondCnt_;
        showDiamondMark();
        --times;
        win += picked_ + (diamondCnt_ == kPicks ? kSpinsForAllDiamonds : 0);
        updateLabels();
        // Lets the next gem be touched. After the last pick onTouchItem still refuses, because
        // times is then 0.
        isTouched = false;
        if (times > 0) return;

        showAll(data().left_items.value_or(std::vector<BonusValue>{}), true);
        after(2s, [this] {
            removeFromParent();
            onSceneFinished();
        });
    }

protected:
    bool onTouchItem(Node& gem) override {
        // The exchange tests and takes the lock in one step. It holds until onAnimationFinished,
        // as a second touch in between would overwrite picked_ before the first gem had been shown
        // and counted.
        if (times <= 0 || std::exchange(isTouched, true)) return false;
        picked_ = takeValue().coins();
        ctl->theme().playMusic("b3");
        gem.parent()
            ->add(create<ParticleSystem>(file("particle_texture.plist")), gem.position(), 2)
            ->setAutoRemove(true);
        return true;
    }

    /// A picked gem stays, and turns over.
    void dismissItem(Node& gem) override {
        const auto reveal = [this, &gem] {
            gem.setOrbit(0);
            showGem(gem, 2 * picked_);
        };
        // The gem turns edge-on in 0.5s, fades out in the next 0.5s, and changes its picture while
        // unseen. The reveal also sets the orbit back to 0, so the new picture faces forward as it
        // fades in. The pick is counted after 1.8s in all.
        gem.runAction(
            act::sequence({act::orbit(0.5s, 0, 90), act::spawn({act::orbit(0.5s, 90, 90), act::fadeOut(0.5s)}),
                           act::call(reveal), act::fadeIn(0.8s), act::call([this] { onAnimationFinished(); })}));
    }

    // Hands out the values in random order, from a copy that is used up on the way. Once it is
    // empty, the remaining gems keep their picture.
    void showAll(const std::vector<BonusValue>& values, bool) override {
        std::vector<BonusValue> left = values;
        for (const auto& gem : items) {
            if (!left.empty()) showGem(*gem, 2 * table::randomPop(left).coins() - 1);
        }
    }

private:
    static constexpr int kLeastSpins = 7;
    static constexpr int kDiamondGem = 5;
    static constexpr int kSpinsForAllDiamonds = 10;

    std::string file(std::string_view name) const { return ctl->theme().getPic(fmt::format("bonusgame/{}", name)); }

    // Pictures go in pairs: callers pass twice the value for a picked gem and one less for a gem
    // left over, so a 3 is picture 6 or picture 5. A node that is no sprite is left alone.
    void showGem(Node& gem, Coins picture) const {
        if (const auto sprite = Handle(&gem).as<Sprite>()) {
            sprite->setPicture(file(fmt::format("xiaobaoshi/{}.png", picture)));
        }
    }

    // One mark at most is visible, the one whose number equals the diamonds so far; at 0 all are
    // hidden.
    void showDiamondMark() {
        for (int mark = 1; mark <= kPicks; ++mark) {
            node->child(fmt::format("beijing/{}", mark))->setVisible(mark == diamondCnt_);
        }
    }

    Coins picked_ = 0;
    int diamondCnt_ = 0;
};

const ThemeInfo kInfo{
    .id = 16,
    .symbols = 10,
    .lines = 30,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {53, 36},
    .big_pic = {kScatter},
    .orbitSet = {0, 1, 2},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .bonusUI = bonusTrio<BonusDialogKitty, BonusSceneKitty>({.fonts = {kStartFont, kCounterFont}}),
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {4, 5}},
                           {{kWild}, {1, 5}},
                           {.keys = {kScatter}, .when = kFirstSpare | kFillerInPlay}},
                  .oncePerReel = {{kScatter}}},
    .scatterNotify = {LayoutShow{"scatter_notify/scatterAnimate.csb", 60}},
    .scatterWin = {LayoutShow{.file = "scatter/scatterAnimate.csb", .frames = 110, .stencil = "scatter/stencil.png"}},
    .wild = {LayoutShow{"wild/wildAnimate.csb", 110}, Neighbours::aboveAndBelow},
};

const MeterRules kMeter{.tip = "Collect 20 Bows\n& Win Kitty Jackpot!", .collectedOnLanding = kBow, .takeOff = {6, 36}};

}  // namespace

class ThemeKitty : public Metered<StartGameTheme<>> {
public:
    void ctor() {
        Metered::ctor(kMeter, kInfo, kRules);
        handleKey(kGemGame, Stage::beforeFreeSpins, &ThemeKitty::handleFreeSpinGame);
    }

    void initPics() override {
        Metered::initPics();
        specialPics[kBow] = getPic("i_j.png");
    }

    Handle<Sprite> sepSprite(int) override { return nullptr; }

    /// The pick game that opens the free spins.
    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = Metered::layoutsShownBy(result);
        if (result.has(kGemGame.name)) std::ranges::move(pickGameFiles(*this), std::back_inserter(layouts));
        return layouts;
    }

protected:
    Symbol firstBoardKey(Symbol key, int cellRow, int reel) override {
        return Metered::firstBoardKey(sometimesBow(key), cellRow, reel);
    }

    Symbol refillKey(Symbol key, const Refill& refill) override {
        // A result cell keeps the key it came with; the swap for a bow is meant for the fillers
        // that pass by.
        return Metered::refillKey(refill.isResult() ? key : sometimesBow(key), refill);
    }

private:
    /// The strip has no bows of its own.
    static Symbol sometimesBow(Symbol key) { return key == 1 && director().random().between(1, 8) == 1 ? kBow : key; }

    // Each way through ends in handleResult, which carries the spin on. A missing record is
    // replaced by an empty one, and a record with fewer than three items skips the pick screen.
    void handleFreeSpinGame(SpinResult& spin) {
        BonusGameRecord game = spin.take(kGemGame).value_or(BonusGameRecord{});
        game.count = kPicks;
        // Holds its own copy of the record, so that it doesn't depend on the handler's local when
        // it is run later.
        const auto play = [this, game] {
            if (std::ssize(game.items) < kPicks) return ctl->handleResult();
            ctl->startBonusGame(game, [this](Coins) { ctl->handleResult(); });
        };
        afterScatterWin(play, 0.2s, 2s);
    }
};

template Handle<Theme> makeTheme<ThemeKitty>();

}  // namespace valtoria
