/*
 * Builds the coin store from its layout, fills it from the user's sale data and the store's items,
 * and turns taps on a pack into purchases. show() puts the dialog in the scene, fills it, wires
 * the input and then hands it to the event control. Both countdowns re-arm themselves until the
 * dialog is hiding or no time is left. The close button and the back key go through
 * hideByPlayer(), which may queue an offer before it calls hide().
 */
#include "src/UI/store/StoreDialog.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "src/App.h"
#include "src/Common/Music.h"
#include "src/Common/TimeText.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/events/EventControl2.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/User.h"
#include "src/SlotsCommon.h"
#include "src/UI/common/Widget.h"

namespace valtoria {
namespace {

constexpr FrameRange kOpening{0, 15};
constexpr FrameRange kClosing{70, 92};
constexpr int kSceneZ = 2;
constexpr float kPressedScale = 0.98F;

constexpr Vec2 kCountdownAt{100, 402};
constexpr Vec2 kBadgeAt{420, 28};
/// Where the percent ends on its badge.
constexpr Vec2 kBadgeTextEnd{82, 29};

}  // namespace

void StoreDialog::ctor() {
    CCSNode::ctor("store/store.csb");
    root = node->child("Sprite_2");
}

void StoreDialog::show() {
    showMask(0s);
    runTimeLine(kOpening);
    addToScene(kSceneZ);
    loadData();
    initEvents();
    // Comes last, so that the event control receives a dialog whose pack buttons are filled and
    // listening.
    EventControl::getInstance().dealStoreShow(*this);
}

// Pack 3 is the child "anniu3" of the root. Badges and pack contents both find their button by
// this number, which starts at 1.
Handle<Node> StoreDialog::packButton(int pack) const {
    return root->child(fmt::format("anniu{}", pack));
}

void StoreDialog::loadData() {
    const User& user = User::getInstance();
    // With a saleExpireTime of zero no label is made, and refreshTime() has nothing to run on.
    if (user.saleExpireTime > 0s) addCountdown();
    for (const int pack : user.highlightIndex) addBadge(pack);
    root->child<Sprite>("vip")->setPicture(fmt::format("store/VIP/{}.png", user.vip_level));
    const auto packs = kovi::getStoreItems();
    for (int number = 1; number <= kStorePacks; ++number) fillPack(number, packs(number));
}

void StoreDialog::addCountdown() {
    const auto plate = root->add(create<Sprite>("store/timer.png"), kCountdownAt);
    timeLabel_ = plate->add(FONTS::create(1), plate->size().center());
    timeLabel_->setName("timeLabel");
    refreshTime();
}

void StoreDialog::addBadge(int pack) {
    const auto badge = packButton(pack)->add(create<Sprite>("store/anniu2.png"), kBadgeAt, 1);
    badge->setName("badge");
    const auto percent = fmt::format("{}%", User::getInstance().salePercent(pack));
    const auto label = badge->add(FONTS::create("store/ziti42.fnt", percent), kBadgeTextEnd);
    label->setName("percent");
    // Anchored at the right end, so "5%" and "100%" stop at the same x and grow to the left.
    label->setAnchor({1, 0.5F});
    shouldFadeNodes_.push_back(label);
}

void StoreDialog::fillPack(int number, const StorePack& pack) {
    const auto button = packButton(number);
    button->setZOrder(number);
    button->child<Label>("1")->setString(FONTS::commas(pack.coins));
    button->child<Label>("2")->setString(fmt::format("{}%", pack.ratio));
    listenToPack(*button, pack.item);
}

void StoreDialog::listenToPack(Node& button, const std::string& productId) {
    const auto press = [&button](const Touch&) {
        button.setScale(kPressedScale);
        return true;
    };
    const auto letGo = [&button](const Touch&) { button.setScale(1); };
    const auto release = [this, &button, letGo, productId](const Touch& touch) {
        // The scale goes back first, so the hit test below sees the button at full size. Letting
        // go beside the button, or while the store is closing, buys nothing.
        letGo(touch);
        if (!button.hits(touch.position) || isHiding()) return;
        kovi::playMusic("game2");
        startPurchase(productId);
    };
    button.addTouchListener({.began = press, .ended = release, .cancelled = letGo, .covers = [&button](Vec2 point) {
                                 return button.hits(point);
                             }});
}

void StoreDialog::initEvents() {
    onClick(root->child<Button>("cha"), [this] { hideByPlayer(); });
    onBackKey(Widget::withClickSound([this] { hideByPlayer(); }));
}

void StoreDialog::startPurchase(const std::string& productId) {
    const bool onSale = EventControl::getInstance().getEvent(EventControl2::kId).has_value();
    PurchaseControl::getInstance().buy(productId, bound(*this, [this] { hide(); }), onSale ? "event2_" : "");
    User::getInstance().resetHighlightCount();
}

void StoreDialog::refreshTime() {
    if (isHiding() || !timeLabel_) return;
    const User& user = User::getInstance();
    // The sale ends at start plus length: start 1000 s, length 3600 s and a clock at 4000 s leave
    // 600 s. The next tick is booked only while time remains.
    const auto left = user.saleExpireTime + user.saleStartTime - director().wallTime();
    timeLabel_->setString(kovi::parseTime(left));
    if (left > 0s) kovi::later(1s, this, &StoreDialog::refreshTime);
}

void StoreDialog::refreshEvent2Time() {
    if (isHiding() || !event2TimerLabel) return;
    const Seconds left = EventControl::getInstance().getLeftTime(EventControl2::kId).value_or(0s);
    event2TimerLabel->setString(kovi::parseTime(left));
    if (left > 0s) kovi::later(0.5s, this, &StoreDialog::refreshEvent2Time);
}

void StoreDialog::hide() {
    if (!close({.frames = kClosing, .then = [] { User::getInstance().checkShowTournament(); }})) return;
    for (const auto& label : shouldFadeNodes_) label->runAction(act::fadeOut(frames(20)));
    // The callback is taken out of the member before it runs, so it runs at most once and may
    // itself call hide() or set a new one.
    if (const Callback due = std::exchange(callback, {})) due();
}

void StoreDialog::hideByPlayer() {
    // A second tap during the closing would otherwise fetch and queue another offer.
    if (isHiding()) return;
    User& user = User::getInstance();
    if (const auto offer = user.getSaleDialog(true)) {
        // Scheduled on the user rather than on this dialog, which is closing. The captured shared
        // pointer keeps the offer alive until the closing frames have played.
        kovi::later(kClosing.duration(), user, [offer, alive = offer->shared_from_this()] { offer->show(); });
    }
    hide();
}

}  // namespace valtoria
