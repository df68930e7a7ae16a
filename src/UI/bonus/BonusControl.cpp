/*
 * Plays a pick game in a scene of its own: eggs hide the prizes, and a dragon then reveals a
 * multiple of their sum. `BonusSceneDragon` links it to the usual bonus flow, pushes the scene and
 * lends it the header. Each egg takes the next prize from the record and saves progress, so a game
 * can be resumed. When the picks are over, the missed prizes show, a dragon is tapped, and
 * `collection` multiplies and reports the win, pops the scene and finishes the bonus.
 */
#include "src/UI/bonus/BonusControl.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/ColorLayer.h"
#include "src/Common/BackKey.h"
#include "src/Common/RandomPop.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/UI/play/Header.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

// The order matters: eggs are numbered from 1 along this list, and the saved game knows them by
// that number.
constexpr Vec2 kEggPlaces[] = {{112, 305}, {218, 312}, {324, 303}, {58, 207},  {164, 214},
                               {270, 205}, {376, 212}, {110, 110}, {216, 104}, {322, 112}};
constexpr Vec2 kEggFoot{0.5, 0.3};
constexpr Color kEggShade{185, 185, 185};
/// The prizes are written in the nest's scale; the eggs undo it.
constexpr float kNestScale = 1.5f;
// In the nest's units, so that it comes to 94 once the nest has scaled it.
constexpr float kWidestPrize = 94 / kNestScale;
/// About the size to which a hatched prize of some thousands grows.
constexpr float kPrizeScale = 0.8f;
constexpr int kPrizeFont = 6;

constexpr float kFooterTravel = 72;
constexpr float kTitleDrop = 140;
// Starts 70 above the top edge; the drop of 140 leaves it 70 below.
constexpr Vec2 kTitleStart{kDesignCenter.x, kDesignSize.height + 70};

// A row gives both the button's name and its picture file; the entrance is a delay, which brings
// the dragons in one by one.
struct Dragon {
    const char* name;
    /// How far it has turned when its other side shows.
    int degrees;
    Vec2 place;
    Seconds entrance;
};
constexpr Dragon kDragons[] = {
    {"blue", 60, {180, 190}, 0s}, {"red", 90, {400, 190}, 0.4s}, {"purple", 120, {620, 190}, 0.8s}};

constexpr FrameRange kHatching{0, 52};
constexpr Seconds kPrizeGrowth = 20_frames;

}  // namespace

void BonusSceneDragon::ctor(BonusBaseControl& control) {
    BonusScene::ctor(control);
    style = {.fullScaleDigit = 3, .fontName = kPrizeFont};
    eggScene_ = create<BonusControl>(control, *this);
    // The egg scene takes this screen in as a child, drawn beneath its own content.
    eggScene_->addChild(*this, -10);
}

void BonusSceneDragon::show() {
    Theme& theme = ctl->theme();
    // This game opens without a start panel, so the dialog is put in place hidden, with its mask.
    // As it then has a parent, a later `show` raises it instead of adding it again.
    if (!ctl->dialog) {
        BonusBaseDialog& dialog = ctl->getDialog();
        dialog.setVisible(false);
        theme.parent()->addChild(dialog);
        dialog.showMask(0s);
    }
    if (!theme.inFreeSpins()) theme.playMusic("s0");
    eggScene_->push();
    if (const auto header = User::getInstance().header) {
        // The parent is noted before the header moves, as `onSceneFinished` needs it to put the
        // header back.
        headerHome_ = header->parent();
        eggScene_->addNode(*header);
    }
}

void BonusSceneDragon::onSceneFinished() {
    const auto header = User::getInstance().header;
    if (header && headerHome_) headerHome_->addChild(*header);
    ctl->onBonusGameFinished(win);
}

void BonusSceneDragon::removeCollectedItems(const std::map<std::string, BonusValue>& collected) {
    eggScene_->removeCollectedItems(collected);
}

void BonusAnimationDragon::ctor(BonusScene& screen) {
    // The value waits for all the hatching frames, then grows for 20 more.
    BonusAnimation::ctor(
        screen,
        {.frames = kHatching, .offset = {-60, -60}, .valueDelay = kHatching.duration(), .valueGrowth = kPrizeGrowth});
}

// Uses the two halves instead of the base `show`, so the screen's `onAnimationFinished` isn't
// called for an egg. The caller's `done` runs when the prize reaches full size.
void BonusAnimationDragon::hatch(Node& egg, Coins prize, Callback done) {
    playAt(egg, [] {});
    // The prize outlives this node, and finishes growing only after it has gone.
    growValue(egg, prize)->after(kHatching.duration() + kPrizeGrowth, std::move(done));
}

void BonusControl::ctor(BonusBaseControl& control, BonusSceneDragon& screen) {
    Scene::ctor();
    tctl_ = &control;
    scene_ = &screen;
    // Counts the prizes still in the record. In a resumed game the opened eggs' prizes are already
    // gone from it, so this is what remains to pick. It is set before `initLayout`, which writes
    // it on the footer.
    times_ = static_cast<int>(data().items.size());
    win_ = data().win;
    initLayout();
    tctl_->save();
    kovi::addKeyboardEvent(*this, {}, false);
    // A record without prizes would otherwise wait for a tap that `openEgg` ignores.
    endPicksIfOver();
}

int BonusControl::multipleOf(const BonusGameRecord& record) {
    // A missing, zero or negative multiple counts as 1, so the win can't be wiped out.
    return std::max(record.multiple.value_or(1), 1);
}

std::string BonusControl::picture(std::string_view name) const {
    return tctl_->theme().getPic(fmt::format("bonusgame/{}", name));
}

std::string BonusControl::multiplePicture(int multiple) const {
    return picture(fmt::format("{}x.png", multiple));
}

void BonusControl::initLayout() {
    layer().add(create<Sprite>(picture("background.jpg")), kDesignCenter);
    addFooter();
    nest_ = layer().add(create<Node>());
    nest_->setScale(kNestScale);
    int number = 0;
    for (const Vec2 place : kEggPlaces) addEgg(++number, place);
}

void BonusControl::addFooter() {
    footer_ = layer().add(create<Sprite>(picture("footer.png")), {0, -kFooterTravel});
    footer_->setAnchor(anchor::bottomLeft);
    timesLabel_ = footer_->add(create<NumberFont>(10, times_, true), {206, 34});
    timesLabel_->setName("picks");
    timesLabel_->setScale(1.4f);
    winLabel_ = footer_->add(create<NumberFont>(5, win_, true, "$"), {660, 34});
    winLabel_->setName("win");
    winLabel_->setScale(1.2f);
    // Up 72, down 6 and up 6 again: a small bounce that ends with the footer's corner at 0.
    footer_->runAction(
        act::sequence({act::moveBy(0.3s, {0, kFooterTravel}), act::moveBy(0.1s, {0, -6}), act::moveBy(0.1s, {0, 6})}));
}

void BonusControl::addEgg(int number, Vec2 place) {
    // Place and scale are both divided by the nest's 1.5, so the egg appears at its listed place
    // and natural size.
    Button& egg = *nest_->add(create<Button>(picture("egg.png"), picture("egg.png")), place / kNestScale);
    egg.setName(std::to_string(number));
    egg.setAnchor(kEggFoot);
    egg.setScale(1 / kNestScale);
    egg.runAction(act::forever(act::sequence({act::tintTo(0.4s, kEggShade), act::tintTo(0.4s, {255, 255, 255})})));
    egg.onTap([this, &egg] { openEgg(egg); });
    eggs_.emplace_back(&egg);
}

void BonusControl::updateLabels() {
    timesLabel_->setString(times_);
    winLabel_->setString(win_);
}

void BonusControl::openEgg(Button& egg) {
    if (times_ <= 0) return;
    // The prizes come in the record's order, whichever egg is tapped.
    const Coins prize = data().items.front().coins();
    data().items.erase(data().items.begin());
    std::erase(eggs_, Handle(&egg));
    // With no egg left there is nothing to pick, so surplus picks are dropped.
    times_ = eggs_.empty() ? 0 : times_ - 1;
    win_ += prize;

    egg.stopAllActions();
    egg.setEnabled(false);
    // Hidden rather than removed, because the hatching still takes its parent, position, scale and
    // drawing order from it.
    egg.setVisible(false);
    // The centre is read while the foot is still the anchor; the two steps together keep the egg
    // in place. Changing the anchor first would shift it.
    egg.setPosition(egg.bounds().center());
    egg.setAnchor(anchor::center);
    // The labels wait until the prize has grown, but the win and the picks are saved at once
    // below, so leaving during the hatching loses nothing.
    create<BonusAnimationDragon>(*scene_)->hatch(egg, prize, [this] { updateLabels(); });

    data().collectedItems[egg.name()] = prize;
    data().win = win_;
    data().times = times_;
    tctl_->save();
    tctl_->theme().playMusic("b3");
    endPicksIfOver();
}

void BonusControl::endPicksIfOver() {
    // Reached from the constructor, each opened egg and the restoring of a saved game. The flag is
    // set only once the picks are over, and then keeps the ending from being scheduled twice.
    if ((times_ > 0 && !eggs_.empty()) || std::exchange(picksEnded_, true)) return;
    after(0.7s, [this] { showAllEggs(); });
}

Handle<Label> BonusControl::showPrizeAt(const Node& egg, Coins prize) {
    const auto label = nest_->add(FONTS::create(kPrizeFont, COIN_PARSER(prize)), egg.bounds().center(), egg.zOrder());
    label->setScale(kPrizeScale);
    label->setFitWidth(kWidestPrize);
    return label;
}

void BonusControl::removeCollectedItems(const std::map<std::string, BonusValue>& collected) {
    for (const auto& [name, prize] : collected) {
        // Matches the saved name to an egg's number; an unknown one is logged and skipped, and the
        // rest are still restored.
        const auto egg = std::ranges::find(eggs_, name, [](const Handle<Button>& each) { return each->name(); });
        if (egg == eggs_.end()) {
            log::i("a saved egg that the scene lacks", name);
            continue;
        }
        // The label is placed by the egg's bounds, so it comes before the egg is removed.
        showPrizeAt(**egg, prize.coins());
        (*egg)->removeFromParent();
        eggs_.erase(egg);
    }
    endPicksIfOver();
}

void BonusControl::showAllEggs() {
    const auto prizes = data().left_items.value_or(std::vector<BonusValue>{});
    auto prize = prizes.begin();
    for (const auto& egg : eggs_) {
        egg->runAction(act::sequence({act::fadeOut(1s), act::removeSelf()}));
        // Missed prizes go to the remaining eggs in order, in the style's colour to set them
        // apart. If there are fewer prizes than eggs, the extra eggs just fade.
        if (prize != prizes.end()) showPrizeAt(*egg, prize++->coins())->setColor(scene_->style.color);
    }
    // Leaves the missed prizes in view for a second after the eggs have faded.
    after(2s, [this] { chooseMul(); });
}

void BonusControl::chooseMul() {
    // The eggs have removed themselves by now, so their handles are dropped.
    eggs_.clear();
    const auto shade = layer().add(create<ColorLayer>(Color{0, 0, 0, 200}), 1);
    shade->add(create<Sprite>(picture("select.png")), kTitleStart)
        ->runAction(act::moveBy(0.6s, {0, -kTitleDrop}).eased(ease::bounceOut));
    footer_->runAction(act::moveBy(1.5s, {0, -kFooterTravel}));

    for (const Dragon& each : kDragons) {
        Button& dragon = *shade->add(create<Button>(picture(fmt::format("{}.png", each.name))), each.place);
        dragon.setName(each.name);
        // The tag carries the turning angle to `turnDragon`.
        dragon.setTag(each.degrees);
        dragon.setScale(0);
        dragon.runAction(act::sequence({act::delay(each.entrance), act::scaleTo(0.5s, 1).eased(ease::bounceOut)}));
        dragon.onTap([this, &dragon] { turnDragon(dragon); });
        dragons_.emplace_back(&dragon);
    }
}

void BonusControl::turnDragon(Button& tapped) {
    // All the dragons stop taking touches at once, so only one can be chosen.
    for (const auto& dragon : dragons_) dragon->setTouchEnabled(false);
    tctl_->theme().playMusic("b4");
    // Mirrored, so that it reads right once the dragon has turned its back.
    const auto showOtherSide = [this, &tapped] {
        // The multiple comes from the record, so each dragon would reveal the same one.
        for (const std::string& file : {picture("kuang.png"), multiplePicture(multipleOf(data()))}) {
            tapped.add(create<Sprite>(file), tapped.size().center())->setFlipped(true);
        }
    };
    const auto degrees = static_cast<float>(tapped.tag());
    // The two turns add up to 180 degrees. The purple dragon turns 120, gets its other side, then
    // turns the remaining 60.
    tapped.runAction(
        act::sequence({act::orbit(0.5s, 0, degrees), act::call(showOtherSide), act::orbit(0.5s, degrees, 180 - degrees),
                       act::delay(0.5s), act::call([this, &tapped] { showOtherDragon(tapped); }), act::delay(1s),
                       act::call([this] { collection(); })}));
}

void BonusControl::showOtherDragon(const Button& tapped) {
    std::vector pool{2, 3, 5};
    // A multiple of 3 leaves 2 and 5 for the other two dragons, so neither repeats the one won.
    std::erase(pool, multipleOf(data()));
    for (const auto& dragon : dragons_) {
        if (dragon.get() == &tapped) continue;
        // The picture is drawn from the pool now, but swapped in between the fades, while the
        // dragon can't be seen.
        const auto swap = [dragon, file = multiplePicture(table::randomPop(pool))] { dragon->setNormalPicture(file); };
        dragon->runAction(act::sequence({act::fadeOut(0.2s), act::call(swap), act::fadeIn(0.2s)}));
    }
}

void BonusControl::collection() {
    // The multiple is applied here and nowhere earlier: prizes of 1,200 in all at 3x are reported
    // as 3,600. The screen gets the total before `onSceneFinished`, which passes it on, and the
    // scene is popped before the header goes home.
    win_ *= multipleOf(data());
    tctl_->report(win_);
    pop();
    scene_->win = win_;
    scene_->onSceneFinished();
}

}  // namespace valtoria
