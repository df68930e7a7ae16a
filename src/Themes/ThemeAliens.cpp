// Aliens: airships turn whole reels wild, and a tapped scatter reveals free spins or coins.

#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/User.h"
#include "src/Themes/kit/TapScatterTheme.h"
#include "src/Themes/kit/TurnWild.h"
#include "src/UI/common/Scene.h"
#include "src/UI/play/Header.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

/// The reels count from 0.
constexpr ResultKey<std::vector<int>> kShipReels{"theme_farm_ship_reel"};
constexpr ResultKey<ScatterPrizes> kFreeSpinGame{"theme_farm_free_spin_game"};
constexpr Symbol kCoinPrize{2};

const TapScatterStyle kTapGame{.game = kFreeSpinGame, .reels = {1, 3, 5}, .appearFrames = 12, .tail = 1s};

const FrameSet kNotify{"scatter_notify/{}.png", 18};
const FrameSet kWildWin{"wild/{}.png", 36};
const FrameSet kShip{"wild_line/flyItem/{}.png", 9};
const FrameSet kBeam{"wild_line/light/{}.png", 26};

// An airship's visit, step by step.
constexpr Seconds kShipGap = 0.3s;
constexpr Seconds kApproach = 2s;
// The reel turns wild after 10 of the beam's 26 pictures; the fall covers the other 16 and a short
// rest.
constexpr Seconds kBeamRise = 10 * Theme::kPictureTime;
constexpr Seconds kBeamFall = 16 * Theme::kPictureTime + 0.2s;
constexpr Seconds kDeparture = 1s;
constexpr Seconds kRemovalGap = 0.1s;
// The length of one ship's whole visit, 3.3 seconds and 26 pictures. It has to match the sequence
// in wildAirshipShow, because the result is handled when this time is over.
constexpr Seconds kVisit = kApproach + kBeamRise + kBeamFall + kDeparture + kRemovalGap;

const ThemeInfo kInfo{
    .id = 22,
    .symbols = 10,
    .lines = 30,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {49, 36},
    .big_pic = {kScatter},
    .orbitSet = {0, 1, 2, 3},
    .anticipation = Anticipate::reel(5).after(1, 3),
    .frameAnimate = {kNotify,
                     kWildWin,
                     {"scatter/appear/{}.png", 12},
                     {"scatter/click/{}.png", 21},
                     {"scatter/loop/{}.png", 36},
                     kShip,
                     kBeam},
};

const ThemeRules kRules{
    .placement = {.bans = {{.keys = {kScatter}, .when = kFirstSpare},
                           {{kScatter}, {2, 4}, kUnlessResult},
                           {{kWild}, {1}, kUnlessResult}},
                  .oncePerReel = {{kScatter}}},
    .oversize = {.belowItemZ = 2},
    .scatterNotify = {kNotify, Neighbours::below},
    .wild = {kWildWin, Neighbours::aboveAndBelow, 3s},
    .resumesWithoutBoard = true,
};

}  // namespace

// Two features hang on the result's stages: airships before the wins are shown, the tapped
// scatters before free spins begin. Beside them the theme keeps a copy of each scatter on a layer
// above the reels. The copies do not move with the cells, so they are removed when a reel starts
// and made again from the board when it stops.
class ThemeAliens : public TapScatterTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        for (const auto& side : {left, right}) side->setZOrder(-1);
        handleKey(kShipReels, Stage::beforeWin, &ThemeAliens::theme_farm_ship_reel);
        setTapGame(kTapGame);
        // Taking the prizes out is left to this handler; onSpinStop only looks at them, so they
        // are still there.
        handleKey(kFreeSpinGame, Stage::beforeFreeSpins,
                  [this](SpinResult& spin) { ScatterSelect(kTapGame, *spin.take(kFreeSpinGame)); });
    }

    Handle<ReelCell> createCellSprite(Symbol key, int cellRow, int reel) override {
        const auto cell = KitTheme::createCellSprite(key, cellRow, reel);
        // Asks the finished cell for its key, which counts here rather than the one passed in.
        if (cell->key == kScatter) createAndShowBiggerSprite(cellRow, reel);
        return cell;
    }

    void onReelStart(int reel) override {
        // The copies stand at fixed places and would hang over the turning reel if they stayed.
        KitTheme::onReelStart(reel);
        cleanBiggerCol(reel);
    }

    void onReelStop(int reel) override { copyScatters(board(), reel); }

    void setItemList(const Board& shown) override {
        // Without a board the copies already shown are kept.
        if (shown.empty()) return;
        for (int reel = 1; reel <= col; ++reel) copyScatters(shown, reel);
    }

    /// A coin prize is credited when it is revealed, and not with the lines.
    void onSpinStop(SpinResult& spin) override {
        const ScatterPrizes* prizes = spin.find(kFreeSpinGame);
        if (prizes && prizes->chosen.kind == kCoinPrize)
            spin.total_win -= std::min(spin.total_win, prizes->chosen.value);
    }

    void clearNotifyAnimate() override {
        // Brings back the cells and copies that onScatterRaised has hidden, and lets go of the
        // taps before the base clears its animations.
        showAllItem();
        forgetTaps();
        KitTheme::clearNotifyAnimate();
    }

    void cleanStatus(bool keepSounds) override {
        showAllItem();
        TapScatterTheme::cleanStatus(keepSounds);
    }

protected:
    void onScatterRaised(CellRef cell, Seconds appearTime) override {
        redrawNeighbours(*this, Neighbours::below, cell.reel, cell.row, appearTime);
        // The raised picture takes the place of both the cell and its copy. Hiding the layer hides
        // the copies on all reels at once; showAllItem undoes both.
        cellAt(cell.reel, cell.row).setVisible(false);
        midLayer().setVisible(false);
    }

    void letterPrize(Sprite& picture, const ScatterPrize& prize, bool chosen) override {
        if (prize.kind != kCoinPrize) return;
        const std::string font = prizeFont(prize, chosen);
        const Vec2 place{picture.size().width / 2, picture.size().height * 0.7f};
        picture.add(FONTS::create(font, FONTS::format(prize.value, false, true)), place)->setScale(0.4f);
    }

    std::string prizeFont(const ScatterPrize& prize, bool chosen) const override {
        if (prize.kind != kCoinPrize) return {};
        return getPic(chosen ? "scatter/click/zi9.fnt" : "scatter/click/zi9_g.fnt");
    }

    // Credits the prize and returns how long the coins fly, so that the caller can wait. With no
    // tapped picture or no header there is nothing to fly from or to, and the coins are added at
    // once.
    Seconds payPrize(const ScatterPrize& prize, Handle<Node> tapped) override {
        if (prize.kind != kCoinPrize) return 0s;
        User& user = User::getInstance();
        if (!tapped || !user.header) {
            user.addCoins(prize.value);
            return 0s;
        }
        constexpr Vec2 kToScreen{125, 83};
        // The balance is passed before the prize is added: with 1000 coins and a prize of 200 the
        // flight gets 1000 and 200, and only then does the balance become 1200.
        const Seconds flight = user.header->flyCoins(tapped->position() + kToScreen, user.coins, prize.value);
        user.addCoins(prize.value, Credit::silent);
        return flight;
    }

private:
    // Scatters are copied onto a layer of their own, so that the reel beside them never covers them.

    Node& midLayer() {
        // Made on first use, so callers need not care which of them comes first.
        if (!midLayer_) midLayer_ = spinLayer->add(create<Node>(), 3);
        return *midLayer_;
    }

    void createAndShowBiggerSprite(int cellRow, int reel) {
        // Lower rows lie over higher ones, and a reel over the one to its left. With 3 rows, reel
        // 1 gets the orders 4, 3, 2 from the bottom up and reel 2 gets 9, 8, 7.
        const int order = (row + 2) * reel - cellRow;
        const auto copy = midLayer().add(create<Sprite>(pictureOf(kScatter)), getCellPos(cellRow, reel), order);
        copy->setName("biggerScatter");
        colBiggerSet_[reel].push_back(copy);
    }

    void cleanBiggerCol(int reel) {
        for (const auto& copy : std::exchange(colBiggerSet_[reel], {})) copy->removeFromParent();
    }

    void copyScatters(const Board& shown, int reel) {
        // Old copies go first, so a second call for the same reel does not double them.
        cleanBiggerCol(reel);
        for (int cellRow = 1; cellRow <= row; ++cellRow) {
            if (shown.at(reel, cellRow) == kScatter) createAndShowBiggerSprite(cellRow, reel);
        }
    }

    void showAllItem() {
        midLayer().setVisible(true);
        for (const auto& spin : spinLayer->spins) {
            for (const auto& cell : spin->cells()) cell->setVisible(true);
        }
    }

    // Airships

    void theme_farm_ship_reel(SpinResult& spin) {
        std::vector<int> reels = spin.take(kShipReels).value_or(std::vector<int>{});
        // Indexes beyond the reels would have no floor to fly to. If none is left, the result is
        // handled at once.
        std::erase_if(reels, [this](int index) { return index < 0 || index >= col; });
        if (reels.empty()) return ctl->handleResult();

        // The first ship leaves now and each further one 0.3 seconds later. With three ships the
        // last starts at 0.6 seconds, so the result is handled 0.6 seconds plus one visit from
        // now.
        wildAirshipShow(reels.front() + 1);
        Seconds start{};
        for (const int index : std::span(reels).subspan(1)) {
            start += kShipGap;
            after(start, [this, index] { wildAirshipShow(index + 1); });
        }
        after(start + kVisit, [this] { ctl->handleResult(); });
    }

    void wildAirshipShow(int reel) {
        playMusic("w3", Play::once);
        const Sprite& floor = *spinLayer->reelBack.at(reel - 1);
        // Near the top of the reel, in world coordinates, since the ship is added to the scene and
        // not to the reels.
        const Vec2 target = floor.toWorld({floor.size().width / 2, floor.size().height * 0.98f});
        const auto ship =
            addFrameAnimation(*kovi::scene(), kShip, {kDesignSize.width + 300, target.y}, {.ending = Ending::loop})
                .node;
        ship->setName("airship");
        ship->runAction(act::sequence(
            {act::moveTo(kApproach, target), act::call(bound(*this, [this, ship, reel] { beamDown(*ship, reel); })),
             act::delay(kBeamRise + kBeamFall), act::moveTo(kDeparture, {target.x - 300, kDesignSize.height + 200}),
             act::delay(kRemovalGap), act::removeSelf()}));
    }

    void beamDown(Sprite& ship, int reel) {
        playMusic("w2");
        addFrameAnimation(ship, kBeam, {100, 0}, {.blend = Blend::add}).node->setAnchor({0.47f, 0.76f});
        after(kBeamRise, [this, reel] {
            for (int cellRow = 1; cellRow <= row; ++cellRow) turnCellWild(*this, {reel, cellRow}, Rewrite::scatterOnly);
            // The copies lie above the cells and would otherwise still show scatters on a reel
            // that has turned wild.
            cleanBiggerCol(reel);
        });
    }

    Handle<Node> midLayer_;
    // By reel, counted from 1; the copies on the middle layer that belong to it.
    std::map<int, std::vector<Handle<Sprite>>> colBiggerSet_;
};

template Handle<Theme> makeTheme<ThemeAliens>();

}  // namespace valtoria
