// Dreams: a free spin that shows both the princess and the prince sends a heart to the collect meter.

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "src/Common/Fonts.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/BoardCells.h"
#include "src/Themes/kit/CollectMeter.h"
#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/SideLoops.h"
#include "src/UI/play/CollectJackpot.h"

namespace valtoria {
namespace {

// Awards a heart when a free spin stops with both lovers on the board, and swaps the scenery and
// symbol pictures for the length of the free spins. onSpinStop notes the lovers' cells and marks
// the result itself; the mark leads to playJackpotAction before the win stage. From there small
// hearts fly from the noted cells to the centre, a big one carries on to the meter, and
// ctl->handleResult resumes the spin after a fixed time. The prince is a wild with its own
// picture, sound and show, and refillKey rolls it in by chance.
constexpr Symbol kPrincess{0};
/// A second wild, of free spins only.
constexpr Symbol kPrince{"j"};
constexpr ResultKey<Mark> kHeartShow{"self_jackpot_item"};
constexpr Seconds kHeartShowTime = 4.9s;

/// "$0", "$500.00", "$1.50K"
std::string shortMoney(Coins amount) {
    return amount == 0 ? "$0" : "$" + FONTS::format(amount, false, true);
}

/// A meter without a fill.
class DreamsFreeGame : public CollectJackpot {
public:
    void setCollectValue(Coins value, Coins add) override { showPool(value, add, shortMoney); }
    // Both report no time, so a caller that waits for the fill goes straight on.
    Seconds setPercent(float) override { return 0s; }
    Seconds progressTo(float) override { return 0s; }
};

const ThemeInfo kInfo{
    .id = 23,
    .symbols = 10,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {48, 36},
    .big_pic = {kScatter},
    .scan = {.wilds = {kWild, kPrince}},
    .anticipation = Anticipate::reel(3).after(1, 2),
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {4, 5}, kUnlessResult}, {{kWild}, {1}, kUnlessResult}},
                  .oncePerReel = {{kScatter}}},
    .oversize = {.belowItemZ = 3},
    .scatterNotify = {FrameSet{"scatter_notify/{}.png", 18}, Neighbours::below},
    .scatterWin = {FrameSet{"scatter/{}.png", 36}, Neighbours::below},
    .wild = {FrameSet{"wild/{}.png", 36}, Neighbours::aboveAndBelow},
};

const SymbolShow kPrinceShow{FrameSet{"wild_f/{}.png", 36}, Neighbours::aboveAndBelow};
const FrameSet kFlame{"back_action/{}.png", 25};
constexpr Vec2 kFlameOffset{-73, -18};
const FrameSet kExplosion{"explode_action/{}.png", 23};
// Symbol 1 is left out and keeps the same picture in both scenes.
const SymbolSet kRestyled{0, 2, 3, 4, 5, 6, 7, 8, 9};

const MeterRules kMeter{.tip = "Collect 20 Hearts\n& Win Dream Jackpot!", .isOptional = false, .landing = {6.5, 8}};

}  // namespace

class ThemeDreams : public Metered<> {
public:
    void ctor() {
        Metered::ctor(kMeter, kInfo, kRules);
        handleKey(kHeartShow, Stage::beforeWin, &ThemeDreams::playJackpotAction);
    }

    void initPics() override {
        Metered::initPics();
        // The prince's key is a letter, not a number, so its picture is filed by hand among the
        // special ones.
        specialPics[kPrince] = getPic("i_j.png");
    }

    void onSpinStop(SpinResult& spin) override {
        // Emptied on every stop, or a spin without a heart would keep the cells of an earlier one.
        lovers_.clear();
        if (checkJackpotItem()) spin.set(kHeartShow);
    }

    Handle<Node> drawPayLineItem(int reel, int cellRow) override {
        // The board must show a prince and the spin's specials must list the cell as wild;
        // otherwise the base draws the item.
        if (board().at(reel, cellRow) != kPrince || !specials().isWild(reel, cellRow)) {
            return Metered::drawPayLineItem(reel, cellRow);
        }
        // Each showing of the line sounds the prince anew, unlike the wild's "w1".
        playMusic("w2");
        playSymbolShow(*this, kPrinceShow, reel, cellRow);
        return makeLineFrame(reel, cellRow);
    }

protected:
    Handle<CollectJackpot> makeMeter(const std::string& folder, const std::string& tip) override {
        const auto hearts = create<DreamsFreeGame>(*this, folder, meters::kPosition, tip);
        hearts->show();
        return hearts;
    }

    // Keys of the result pass unchanged, and cells other than those just before the result get a
    // normal symbol. Only in that remaining place does the base choose, and there a wild of free
    // spins turns into a prince one time in three. The random number is drawn only once the other
    // conditions hold.
    Symbol refillKey(Symbol key, const Refill& refill) override {
        if (refill.isResult()) return key;
        if (refill.landingIndex != Refill::kBeforeResult) return getNormalKey();
        key = Metered::refillKey(key, refill);
        return key == kWild && inFreeSpins() && director().random().between(1, 3) == 1 ? kPrince : key;
    }

    void showFreeBack() override {
        switchScene(true);
        // hideFreeBack does not touch the flames; they are handed to asDressing here.
        for (const auto& flame : addSideLoops(*this, kFlame, kFlameOffset)) asDressing(flame);
    }

    void hideFreeBack() override { switchScene(false); }
    std::vector<std::string> freeBackPictures() const override { return sidePictures(*this, true); }

private:
    void switchScene(bool free) {
        dressSeparators(*this, free);
        dressSides(*this, free);
        dressSymbols(*this, kRestyled, free ? "_f" : "");
        // Cells already on the reels were painted with the former pictures, so each is painted
        // again with its own key. This has to follow dressSymbols, which changes what a key looks
        // like.
        for (int reel = 1; reel <= col; ++reel) {
            for (int cellRow = 1; cellRow <= row; ++cellRow) {
                ReelCell& cell = cellAt(reel, cellRow);
                paintCell(cell, cell.key);
            }
        }
    }

    /// Whether this spin wins a heart; notes the cells that it comes from.
    bool checkJackpotItem() {
        // The meter may be absent, and raiseBigHeart uses it unchecked, so no heart is won without
        // one.
        if (!inFreeSpins() || !meter) return false;
        const std::vector<CellRef> princesses = cellsWith(*this, kPrincess);
        const std::vector<CellRef> princes = cellsWith(*this, kPrince);
        if (princesses.empty() || princes.empty()) return false;
        // Every cell sends a small heart, yet the spin counts once: two princesses and a prince
        // make three flights and one step of the meter.
        lovers_ = princesses;
        lovers_.insert(lovers_.end(), princes.begin(), princes.end());
        return true;
    }

    void playJackpotAction(SpinResult& spin) {
        spin.take(kHeartShow);
        // The show starts at once, while the argument is evaluated; only the return to the
        // controller is delayed. Both outcomes end in handleResult, which carries the spin on.
        after(lovers_.empty() ? 0s : showjackpotItem(), [this] { ctl->handleResult(); });
    }

    Seconds showjackpotItem() {
        playMusic("j1", Play::once);
        // Row 2 of reel 3: getCellPos takes the row first, whereas the noted cells hold the reel
        // first.
        const Vec2 centre = getCellPos(2, 3);
        for (const auto [reel, cellRow] : lovers_) sendHeart(getCellPos(cellRow, reel), centre);
        // The small hearts swell for 1s and their trails fly for 0.8s, so the burst coincides with
        // their arrival.
        after(1.8s, [this, centre] { addFrameAnimation(animateNode(), kExplosion, centre); });
        // The big heart is a child of the theme, not of animateNode, so the point is converted
        // through world space.
        raiseBigHeart(toLocal(animateNode().toWorld(centre)));
        return kHeartShowTime;
    }

    void sendHeart(Vec2 from, Vec2 to) {
        // Being static, it can be used inside launch without a capture.
        static constexpr Seconds kFlight = 0.8s;
        const auto launch = [this, from, to] {
            // The way from start to goal, turned by a quarter and cut to a third, pushes both
            // control points to the same side. From (0, 0) to (300, 0) it is (0, 100), so the
            // trail arcs through (0, 100) and (300, 100).
            const Vec2 bend = Vec2{from.y - to.y, to.x - from.x} / 3;
            auto& trail = *animateNode().add(create<ParticleSystem>(getPic("jackpot/heart_fly.plist")), from);
            trail.setScale(0.5f);
            trail.runAction(
                act::sequence({act::bezierTo(kFlight, from + bend, to + bend, to),
                               act::call([&trail] { trail.stop(); }), act::delay(0.5s), act::removeSelf()}));
        };
        const auto heart = animateNode().add(create<Sprite>(getPic("jackpot/heart.png")), from);
        heart->setName("heart");
        heart->setBlend(Blend::add);
        heart->setScale(0.05f);
        heart->runAction(act::sequence(
            {act::scaleTo(1s, 1), act::call(launch), act::delay(kFlight), act::fadeOut(1s), act::removeSelf()}));
    }

    void raiseBigHeart(Vec2 centre) {
        const Vec2 icon = toLocal(collectJackpot->getObjPos() + kMeter.landing);
        // The count rises here and not when the heart is won, so the number changes only after the
        // heart has reached the icon.
        const auto arrive = [this] { collectJackpot->setItemNum(++meter->count, meter->target); };
        const auto heart = add(create<Sprite>(getPic("jackpot/heart.png")), centre);
        heart->setName("bigHeart");
        heart->setOpacity(0);
        heart->setScale(1.3f);
        // The wait lets the burst at 1.8s begin first. The heart reaches the icon at 1.9 + 1 + 0.5
        // + 1.2 = 4.6s, and the count follows once the 0.4s fade is over.
        heart->runAction(act::sequence({act::delay(1.9s), act::fadeIn(1s), act::delay(0.5s),
                                        act::spawn({act::moveTo(1.2s, icon), act::scaleTo(1.2s, 0.5f)}),
                                        act::spawn({act::fadeOut(0.4s), act::scaleTo(0.3s, 0.78f)}), act::call(arrive),
                                        act::delay(0.4s), act::removeSelf()}));
    }

    std::vector<CellRef> lovers_;
};

template Handle<Theme> makeTheme<ThemeDreams>();

}  // namespace valtoria
