/*
 * Gives the event handlers their common access to EventControl, which holds the records; the
 * lookups pass on the handler's own id. A handler built without an id finds no event, removes
 * nothing and reports nothing.
 */
#include "src/Controllers/events/EventControlInterface.h"

#include <nlohmann/json.hpp>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Network/Socket.h"

namespace valtoria {

// Counts down from startTime: a record with 100 s left that started at 50 has, with the clock at
// 80, 100 - 30 = 70 s to go.
Seconds timeLeft(const EventRecord& record) {
    return record.left_time - (director().now() - record.startTime);
}

bool hasKnownType(const EventRecord& record) {
    return record.type == 0 || record.type == 1;
}

std::optional<EventRecord> EventControlInterface::getEvent() const {
    return id_ ? EventControl::getInstance().getEvent(*id_) : std::nullopt;
}

std::optional<EventRecord> EventControlInterface::getRunningEvent() const {
    // An empty optional compares as less than 0s, so a missing event counts as not running.
    return getLeftTime() > 0s ? getEvent() : std::nullopt;
}

std::optional<Seconds> EventControlInterface::getLeftTime() const {
    return id_ ? EventControl::getInstance().getLeftTime(*id_) : std::nullopt;
}

void EventControlInterface::removeEvent() {
    if (id_) EventControl::getInstance().removeEvent(*id_);
}

EventRecord EventControlInterface::setEvent(const EventRecord& record) {
    return EventControl::getInstance().setEvent(record);
}

Handle<ThemeControl> EventControlInterface::getThemeCtl() {
    return EventControl::getInstance().themeCtl;
}

bool EventControlInterface::isAfterLogin() {
    return EventControl::getInstance().isAfterLogin();
}

bool EventControlInterface::hasArt(std::string_view file) {
    return director().files().exists(file);
}

void EventControlInterface::resume(const Callback& continuation) {
    if (continuation) continuation();
}

void EventControlInterface::reportCollected() const {
    if (id_) kovi::qelt().send(COLLECT_EVENT_BONUS, {{"event", *id_}});
}

}  // namespace valtoria
