#include "src/Controllers/events/EventControl.h"

#include "src/App.h"
#include "src/Model/LoginReply.h"

namespace valtoria {

EventControl& EventControl::getInstance() {
    return app().instance<EventControl>();
}

void EventControl::onLogin(const LoginReply& reply) {
    for (EventRecord record : reply.event_list) {
        record.startTime = director().now();
        eventList_[record.event] = record;
    }
}

std::optional<EventRecord> EventControl::getEvent(int id) const {
    const auto found = eventList_.find(id);
    return found == eventList_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Seconds> EventControl::getLeftTime(int id) const {
    const auto record = getEvent(id);
    if (!record) return std::nullopt;
    return record->left_time - (director().now() - record->startTime);
}

bool EventControl::tryExitGame() {
    return false;
}

void EventControl::handleEvent(const EventRecord& /*record*/, Callback continuation) {
    if (continuation) continuation();
}

void EventControl::onEnterLobby() {}

void EventControl::onExitLobby() {}

bool EventControl::tryShowEventStart(Callback /*continuation*/) {
    return false;
}

void EventControl::dealStoreShow(StoreDialog& /*store*/) {}

void EventControl::showCollect(const EventRecord& /*reward*/) {}

void EventControl::onEnterTheme(Handle<ThemeControl> controller) {
    themeCtl_ = std::move(controller);
}

void EventControl::onExitTheme() {
    themeCtl_ = nullptr;
}

void EventControl::handleSpinEvent(ThemeControl& /*controller*/, const std::vector<EventRecord>& /*entries*/) {}

}  // namespace valtoria
