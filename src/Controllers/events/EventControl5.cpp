/*
 * Runs sale 5 from its start dialog to the collection of its reward. A start record is stored and,
 * when isAfterLogin holds, opens the dialog; the lobby's greeting can also pick a stored one up
 * through tryShowEventStart. An ended record brings up the collect dialog at once if the lobby is
 * showing, and otherwise waits in reward_ for onEnterLobby. Collecting clears both the waiting and
 * the stored record, then reports to the server.
 */
#include "src/Controllers/events/EventControl5.h"

#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/events/EventControl2.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/UI/events/EventCollect5.h"
#include "src/UI/events/EventDialog5.h"

namespace valtoria {
namespace {

/// The `type` of a record whose reward waits.
constexpr int kEnded = 1;

}  // namespace

EventControl5& EventControl5::getInstance() {
    return dynamic_cast<EventControl5&>(EventControl::getInstance().getSubInstance(kId));
}

void EventControl5::handleLogin(const EventRecord& record) {
    if (record.type == kEnded) handleEventStop(record, {});
}

bool EventControl5::tryShowEventStart(const Callback& continuation) {
    const auto shown = getEvent();
    if (!isOnShow() || !shown) return false;
    // Captures a copy, so the dialog still has its record if the event is removed during the
    // delay.
    kovi::later(kGreetingDelay, *this, [this, record = *shown, continuation] { showEventStart(record, continuation); });
    return true;
}

void EventControl5::handleEvent(const EventRecord& record, Callback continuation) {
    handleEventStart(record, std::move(continuation));
}

void EventControl5::handleEventStart(const EventRecord& record, Callback continuation) {
    // Sale 2 takes precedence: while it has a stored record, this one is dropped unstored and the
    // caller goes on at once.
    if (EventControl2::getInstance().getEvent()) return resume(continuation);
    const EventRecord stored = setEvent(record);
    // The lobby that follows a login greets with the stored event by itself.
    if (!isAfterLogin() || !isHasRes()) return resume(continuation);
    showEventStart(stored, std::move(continuation));
}

void EventControl5::showEventStart(const EventRecord& record, Callback continuation) {
    refreshTime();
    create<EventDialog5>(record, std::move(continuation))->show();
}

void EventControl5::handleEventStop(const EventRecord& record, Callback continuation) {
    if (isAfterLogin() && LobbyControl::getInstance().ui) {
        showCollect(record);
    } else {
        reward_ = setEvent(record);
    }
    resume(continuation);
}

void EventControl5::onEnterLobby() {
    // Emptied as it is read, so a second lobby entry does not offer the same reward again.
    const auto reward = std::exchange(reward_, std::nullopt);
    if (!reward) return;
    showCollect(*reward);
    removeEvent();
}

void EventControl5::showCollect(const EventRecord& record) {
    if (isHasRes()) create<EventCollect5>(*this, record)->show();
}

void EventControl5::onCollected() {
    // A login under the open dialog has listed the same reward again.
    reward_.reset();
    removeEvent();
    reportCollected();
}

}  // namespace valtoria
