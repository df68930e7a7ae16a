/*
 * Runs the pick game from a tap to the finished win. An accepted tap spends a pick and starts an
 * animation for the value at the front of the record. `onAnimationFinished` then takes that value
 * out, applies it to the win and the picks, and hands over to `settle`, which saves the progress
 * and lets the next tap in. Once no pick or no item is left, `settle` also reveals what remains,
 * reports the win and closes the screen.
 */
#include "src/UI/bonus/BonusScene.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/UI/bonus/BonusAnimation.h"
#include "src/UI/play/Header.h"

namespace valtoria {
namespace {

constexpr int kHeaderAbovePickScreen = 2;

// `show` raises the header and `onSceneFinished` puts it back to 0, so a subclass that replaces
// one of them has to keep the two in step.
void setHeaderOrder(int z) {
    if (const auto header = User::getInstance().header) header->setZOrder(z);
}

}  // namespace

void BonusScene::ctor(BonusBaseControl& control) {
    ctl = &control;
    times = data().count;
    win = data().win;
    CCSNode::ctor(pickGameFile(control.theme(), control.BonusUIList().layouts.scene));
    saveBonus();
}

void BonusScene::takeItems(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) items.push_back(node->child(path));
}

Handle<NumberFont> BonusScene::addCounter(Handle<NumberFont> counter, Vec2 position, float scale, int z) {
    counter->setScale(scale);
    return node->add(std::move(counter), position, z);
}

void BonusScene::show() {
    Theme& theme = ctl->theme();
    if (!theme.inFreeSpins()) theme.playMusic("s0");
    setHeaderOrder(kHeaderAbovePickScreen);
    updateLabels();
    theme.parent()->addChild(*this);
    swallowBackKey();
    initEventHandler();
    if (isOver()) settle({});
}

void BonusScene::initEventHandler() {
    for (const auto& handle : items) {
        Node& item = *handle;
        // An override of `dismissItem` may leave a picked item on the screen, so membership in
        // `items` decides whether it still takes touches.
        const auto covers = [this, &item](Vec2 point) {
            return std::ranges::count(items, &item, &Handle<Node>::get) > 0 && item.hits(point);
        };
        item.addTouchListener({.ended =
                                   [this, &item, covers](const Touch& touch) {
                                       if (covers(touch.position)) pick(item);
                                   },
                               .covers = covers});
    }
}

void BonusScene::pick(Node& item) {
    if (!onTouchItem(item)) return;
    std::erase(items, Handle(&item));
    dismissItem(item);
}

bool BonusScene::onTouchItem(Node& item) {
    // The flag stays set until `settle` clears it, so a second tap during a reveal spends nothing.
    if (std::exchange(isTouched, true) || times <= 0) return false;
    --times;
    updateLabels();
    // The value is only looked at here and stays in the record until `takeValue` removes it after
    // the animation.
    const BonusValue value = data().items.empty() ? BonusValue{} : data().items.front();
    ctl->BonusUIList().animation(*this)->show(item, value);
    data().collectedItems[item.name()] = value;
    ctl->theme().playMusic("b3");
    return true;
}

BonusValue BonusScene::takeValue() {
    std::vector<BonusValue>& values = data().items;
    if (values.empty()) return {};
    BonusValue value = std::move(values.front());
    values.erase(values.begin());
    return value;
}

void BonusScene::onAnimationFinished() {
    const BonusValue value = takeValue();
    win = sumOf(win, value.coins());
    if (value.word() == BonusValue::kEnd) {
        times = 0;
    } else if (value.word() == BonusValue::kTwoPicks) {
        // The tap has already cost one pick: with 3 left before it, this word leaves 3 - 1 + 2 =
        // 4.
        times += 2;
    } else if (value.word() == BonusValue::kAll) {
        times = 0;
        // The other values are added but not removed, because `settle` still has to show them.
        for (const BonusValue& rest : data().items) win = sumOf(win, rest.coins());
    }
    settle(value);
}

void BonusScene::settle(const BonusValue& last) {
    // Running out of items ends the game too, and the saved record must then hold no picks.
    if (isOver()) times = 0;
    updateLabels();
    saveBonus();
    isTouched = false;
    // Both `show` and `removeCollectedItems` can settle a game that is already over; the flag lets
    // the ending below run once.
    if (!isOver() || std::exchange(hasEnded_, true)) return;

    const bool wonAll = last.word() == BonusValue::kAll;
    const auto& left = data().left_items;
    const bool revealsRest = wonAll || left;
    if (wonAll) {
        showAll(data().items, false);
    } else if (left) {
        showAll(*left, true);
    }
    if (!reportsWhenClosing) ctl->report(win);
    after(revealsRest ? 2s : 0.5s, [this] {
        removeFromParent();
        if (reportsWhenClosing) ctl->report(win);
        onSceneFinished();
    });
}

void BonusScene::onSceneFinished() {
    setHeaderOrder(0);
    ctl->onBonusGameFinished(win);
}

void BonusScene::updateLabels() {
    if (chances) chances->setString(times);
    if (coins) coins->setString(win);
}

void BonusScene::saveBonus() {
    data().win = win;
    data().times = data().count = times;
    ctl->save();
}

void BonusScene::showAll(const std::vector<BonusValue>& values, bool greyed) {
    auto value = values.begin();
    for (const auto& item : items) {
        item->runAction(act::fadeOut(1s));
        // Values are dealt out in list order. With five items and three values, the last two items
        // just fade.
        if (value == values.end()) continue;
        if (const auto shown = getBonusNumberNode(*item, *value++); shown && greyed) {
            shown->setColor(style.color);
            shown->setZOrder(item->zOrder());
        }
    }
}

void BonusScene::removeCollectedItems(const std::map<std::string, BonusValue>& collected) {
    std::erase_if(items, [&](const Handle<Node>& item) {
        const auto picked = collected.find(item->name());
        if (picked == collected.end()) return false;
        // The number goes to the item's parent, so it has to be drawn before the item is removed
        // and stays afterwards.
        if (picked->second.isNumber()) getBonusNumberNode(*item, picked->second);
        item->removeFromParent();
        return true;
    });
    if (isOver()) settle({});
}

Handle<Node> BonusScene::getBonusNumberNode(const Node& item, const BonusValue& value, std::optional<float> size) {
    const float scale = size.value_or(style.fontSize);
    const auto shown = value.isNumber() ? makeNumber(value.coins(), scale) : makeWord(value.word(), scale);
    if (shown) item.parent()->add(shown, item.position(), item.zOrder() + 1);
    return shown;
}

Handle<Node> BonusScene::makeNumber(Coins amount, float size) {
    if (!numberForm_) {
        // With the default style, 25000 gives about 4.4, which is over 4 but within 6, so it is
        // drawn in full at 4 / 4.4, or about 0.91 of the size. The lower bound of 1 keeps zero out
        // of the logarithm. Later numbers reuse this form whatever their length, so `style` must
        // be set before the first one.
        const double digits = std::log10(static_cast<double>(std::max<Coins>(amount, 1)));
        const bool fits = digits <= style.maxDigit;
        const bool shrinks = fits && digits > style.fullScaleDigit;
        numberForm_ = {fits, shrinks ? static_cast<float>(style.fullScaleDigit / digits) : 1};
    }
    const auto number = create<NumberFont>(style.fontName, amount, numberForm_->showAllDigit, "$");
    number->setScale(size * numberForm_->scale);
    return number;
}

Handle<Node> BonusScene::makeWord(std::string_view word, float size) const {
    std::string name(word);
    std::erase(name, ' ');
    if (!isPlainWord(name)) return nullptr;
    const auto picture = create<Sprite>(ctl->theme().getPic(fmt::format("bonusgame/{}.png", name)));
    picture->setScale(size * style.picScale);
    return picture;
}

}  // namespace valtoria
