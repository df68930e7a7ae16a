// Troy: scatters in free spins place horses on a board, and every third horse makes one more symbol wild.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/BoardCells.h"
#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/UI/play/Footer.h"

namespace valtoria {
namespace {

// The entry's value is not read here: its handler takes it off the result and finds the horses'
// starting cells on the board.
constexpr ResultKey<Mark> kHorsesFly{"theme_troy_scatter_count"};

/// The symbols that can turn wild, each with its group of three places. It lies at the screen's origin.
class HorseBoard : public Sprite {
public:
    // Places the horses that stand from the start, without a flight. The four pictures must be
    // added and tagged first, because addHorse looks one up by its tag to turn it wild. A count
    // above 12 is cut to 12, and zero or less places none.
    void ctor(Theme& machine, int horses) {
        Sprite::ctor(machine.getPic("bonus/bg.png"));
        theme_ = &machine;
        setName("bonusBoard");
        setAnchor(anchor::bottomLeft);
        for (int key = 0; key < kGroups; ++key) {
            add(create<Sprite>(file(fmt::format("i_{}", key))), {40 + key * 296.0 / 3, 36})->setTag(key);
        }
        horseNode_ = add(create<Node>());
        horseNode_->setName("horses");
        while (promised_ < std::min(horses, kPlaces)) {
            const auto place = getHorseTarget();
            if (!place) break;
            addHorse(*place, false);
        }
    }

    /// Gives the time until the horse stands; none flies when the board is full.
    Seconds flyHorse(Vec2 from) {
        constexpr float kSpeed = 700;
        const auto place = getHorseTarget();
        if (!place) return 0s;
        // From 350 units away the flight takes 350 / 700 + 0.5 = 1 s. `from` is used as it comes,
        // since the board lies at the screen's origin.
        const Seconds flight = Seconds{std::hypot(from.x - place->x, from.y - place->y) / kSpeed} + 0.5s;
        const Action fly =
            act::spawn({act::moveTo(flight, *place), act::fadeTo(flight, 50), act::scaleTo(flight, 0.2f)});
        // The flying sprite is a child of the board and not of `horses`, whose child count must
        // hold standing horses only.
        add(create<Sprite>(file("muma")), from)
            ->runAction(act::sequence({fly, act::call([this, place] { addHorse(*place, true); }), act::removeSelf()}));
        theme_->playMusic("f1");
        // The extra 0.3 s covers the pop in addHorse, 0.2 s up and 0.1 s back.
        return flight + 0.3s;
    }

private:
    // One group for each symbol from 0 to 3; hideFreeBack lists the same keys, so the two have to
    // change together.
    static constexpr int kGroups = 4;
    static constexpr std::array<Vec2, 3> kFirstGroup{{{87, 44}, {78, 24}, {99, 24}}};
    static constexpr int kGroupSize = kFirstGroup.size();
    static constexpr int kPlaces = kGroups * kGroupSize;

    std::string file(std::string_view name) const { return theme_->getPic(fmt::format("bonus/{}.png", name)); }

    // Place 7 is in group 7 / 3 = 2 at index 7 % 3 = 1, so it lies at {78 + 196, 24} = {274, 24}.
    static Vec2 getHorsePosition(int place) {
        const int group = place / kGroupSize;
        return kFirstGroup[place % kGroupSize] + Vec2{98 * group, 0};
    }

    // Takes the place at once, before its horse has landed, so that several horses sent off by one
    // spin get different places.
    std::optional<Vec2> getHorseTarget() {
        if (promised_ == kPlaces) return std::nullopt;
        return getHorsePosition(promised_++);
    }

    // Counts the standing horses, the new one included: the sixth gives 6 % 3 = 0 and key 6 / 3 -
    // 1 = 1, so symbol 1 turns wild here and in cells drawn from then on.
    void addHorse(Vec2 place, bool pop) {
        const auto horse = horseNode_->add(create<Sprite>(file("horse")), place);
        if (const int placed = static_cast<int>(horseNode_->childCount()); placed % kGroupSize == 0) {
            const int key = placed / kGroupSize - 1;
            dressSymbols(*theme_, {key}, "_w");
            findByTag<Sprite>(key)->setPicture(file(fmt::format("i_{}_w", key)));
        }
        if (pop) horse->runAction(act::sequence({act::scaleTo(0.2s, 1.2f), act::scaleTo(0.1s, 1)}));
        theme_->playMusic("f2");
    }

    Handle<Theme> theme_;
    Handle<Node> horseNode_;
    /// Places that are taken, or that a horse is flying to.
    int promised_ = 0;
};

const ThemeInfo kInfo{
    .id = 13,
    .lines = 30,
    .specialKeys = {kWild, kScatter, kDiamond},
    .payTable = {{{0, {0, 50, 300, 1000}},
                  {1, {0, 40, 200, 300}},
                  {2, {0, 30, 100, 200}},
                  {3, {0, 20, 50, 100}},
                  {4, {0, 10, 30, 75}},
                  {5, {0, 5, 20, 25}},
                  {6, {0, 5, 20, 25}},
                  {7, {0, 5, 20, 25}},
                  {kScatter, {0, 5, 10, 25}},
                  {kWild, {0, 50, 300, 1000}}}},
    .sideOffset = {53, 36},
    .orbitSet = {0, 1, 2, 3},
    .anticipation = [](int reel, const Specials& specials) { return reelsBefore(specials.s, reel) >= 2; },
};

const ThemeRules kRules{
    .scatterNotify = {LayoutShow{"scatter_notify/scatterAnimate.csb", 60, {-57, -55}}},
    .scatterWin = {.source = FrameSet{"scatter/{}.png", 36}, .inCell = true},
    .wild = {FrameSet{"wild/{}.png", 36}},
};

}  // namespace

class ThemeTroy : public KitTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        handleKey(kHorsesFly, Stage::afterWin, &ThemeTroy::handleThemeTroyScatter);
    }

    bool checkSpeedUp(int reel) override { return !inFreeSpins() && KitTheme::checkSpeedUp(reel); }

    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override {
        // The symbol is back a moment before its show ends, so that the cell is never empty.
        if (trigger) hideSymbol(cellAt(reel, cellRow), 2.9s);
        return KitTheme::animateItem(kind, reel, cellRow, trigger);
    }

protected:
    // Takes the count out of the control, so that it fills one board only; a later run without a
    // new count starts empty.
    void showFreeBack() override {
        const int horses = std::exchange(ctl->theme_troy_scatter_count, std::nullopt).value_or(0);
        bonusBoard_ = parent()->add(create<HorseBoard>(*this, horses), ctl->footer->zOrder());
    }

    // The handle is cleared before the fade, so the scatter handler no longer sees the leaving
    // board.
    void hideFreeBack() override {
        if (const auto leaving = std::exchange(bonusBoard_, nullptr)) {
            leaving->runAction(act::sequence({act::fadeOut(0.2s), act::removeSelf()}));
        }
        dressSymbols(*this, {0, 1, 2, 3}, "");
    }

private:
    // The horses of a spin fly together, so the result waits for the longest flight and not for
    // their sum. When none flies the wait is zero, and handleResult is still called so that the
    // spin goes on.
    void handleThemeTroyScatter(SpinResult& spin) {
        spin.take(kHorsesFly);
        Seconds wait{};
        if (bonusBoard_ && inFreeSpins() && ctl->freespin > 0) {
            for (const auto [reel, cellRow] : cellsWith(*this, kScatter)) {
                wait = std::max(wait, bonusBoard_->flyHorse(animateNode().toWorld(getCellPos(cellRow, reel))));
            }
        }
        after(wait, [this] { ctl->handleResult(); });
    }

    Handle<HorseBoard> bonusBoard_;
};

template Handle<Theme> makeTheme<ThemeTroy>();

}  // namespace valtoria
