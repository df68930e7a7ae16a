/*
 * Presents the store sale: a start dialog, sale pictures on the header's buy button, a countdown
 * in the store and a dialog for the bonus earned. Records are stored on arrival, but dialogs go
 * through whenAfterLogin and so never open between a login and its lobby. Without the sale's art
 * the dialogs are skipped and continuations run at once.
 */
#include "src/Controllers/events/EventControl2.h"

#include "engine/scene/Sprite.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Model/User.h"
#include "src/UI/events/EventCollect2.h"
#include "src/UI/events/EventDialog2.h"
#include "src/UI/play/Header.h"
#include "src/UI/store/StoreDialog.h"

namespace valtoria {
namespace {

/// The play scene builds its header after its controller.
constexpr Seconds kHeaderDelay = 0.1s;
/// From the store's title. The plate covers the countdown of any other sale.
constexpr Vec2 kTimerOffset{-240, 0};
/// From the middle of the timer's plate.
constexpr Vec2 kTimerLabelOffset{12, 0};

// Does nothing while no header is up. That is why onEnterTheme waits before dressing the button.
void dressBuyButton(std::string_view normal, std::string_view pressed) {
    if (const auto header = User::getInstance().header) header->buy->setPictures(normal, pressed, normal);
}

}  // namespace

EventControl2& EventControl2::getInstance() {
    // The cast throws std::bad_cast if the lookup yields the fallback, so this needs the handler
    // to be open.
    return dynamic_cast<EventControl2&>(EventControl::getInstance().getSubInstance(kId));
}

void EventControl2::handleEvent(const EventRecord& record, Callback continuation) {
    // On this platform a sale carried by a level-up is passed over without being stored. One sent
    // by the start command goes straight to handleEventStart and does not meet this check.
    if (app().config().platform == "amazon") return resume(continuation);
    handleEventStart(record, std::move(continuation));
}

void EventControl2::handleEventStart(const EventRecord& record, Callback continuation) {
    EventControl::getInstance().whenAfterLogin(
        [this, stored = setEvent(record), continuation] { showEventStart(stored, continuation); });
}

void EventControl2::showEventStart(const EventRecord& record, Callback continuation) {
    if (!isHasRes()) return resume(continuation);
    changeHeaderBuyBtn();
    refreshTime();
    create<EventDialog2>(record, std::move(continuation))->show();
}

void EventControl2::showEventStop() {
    removeEvent();
    recoverHeaderBuyBtn();
}

void EventControl2::showCollect(const EventRecord& reward) {
    // Needs only the art and no stored record, so a bonus can still be offered after the sale has
    // ended.
    if (!isHasRes()) return;
    EventControl::getInstance().whenAfterLogin([=, this] { create<EventCollect2>(*this, reward)->show(); });
}

void EventControl2::onEnterLobby() {
    changeHeaderBuyBtn();
    refreshTime();
}

void EventControl2::onEnterTheme() {
    if (getEvent()) kovi::later(kHeaderDelay, this, &EventControl2::changeHeaderBuyBtn);
}

void EventControl2::changeHeaderBuyBtn() {
    if (isOnShow()) dressBuyButton(art("res/sale_btn1.png"), art("res/sale_btn2.png"));
}

void EventControl2::recoverHeaderBuyBtn() {
    // Asks for the art alone, because showEventStop has already removed the record.
    if (isHasRes()) dressBuyButton("header/res/buy_btn1.png", "header/res/buy_btn2.png");
}

void EventControl2::dealStoreShow(StoreDialog& store) {
    SaleEventControl::dealStoreShow(store);
    // A timer already in the store is kept, so a repeated call does not stack a second plate on
    // it.
    if (!isOnShow() || store.timer) return;

    // The title's position is relative to root, where the plate is added too. A title at x = 400
    // puts the plate at x = 160.
    const Vec2 place = store.root->child("biaoti")->position() + kTimerOffset;
    store.timer = store.root->add(create<Sprite>(art("res/storeTimer.png")), place, 2);
    store.event2TimerLabel =
        store.timer->add(FONTS::create(art("res/ziti2.fnt")), store.timer->size().center() + kTimerLabelOffset);
    store.event2TimerLabel->setName("saleTime");
    store.event2TimerLabel->setScale(0.35F);
    // Comes last, once the label it concerns is in its field.
    store.refreshEvent2Time();
}

}  // namespace valtoria
