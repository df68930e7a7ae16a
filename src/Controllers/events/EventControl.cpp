/*
 * Stores timed events by id and routes socket messages, logins and scene changes to one handler
 * per id. A lookup goes through getSubInstance, which falls back to an inert handler, so callers
 * need no check for an unknown or closed event. A login closes a gate that the next lobby entry or
 * exit opens; steps passed to whenAfterLogin while it is closed are held for onEnterLobby.
 */
#include "src/Controllers/events/EventControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "src/App.h"
#include "src/Controllers/events/EventControl0.h"
#include "src/Controllers/events/EventControl1.h"
#include "src/Controllers/events/EventControl2.h"
#include "src/Controllers/events/EventControl5.h"
#include "src/Model/LoginReply.h"
#include "src/Network/Socket.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

// Stamps the record with the current time, from which its left_time then counts.
EventRecord arrivingNow(EventRecord record) {
    record.startTime = director().now();
    return record;
}

void logRecord(std::string_view command, const EventRecord& record) {
    log::d(fmt::format("{}: event {}, type {}, pool {}, {:g} s", command, record.event, record.type, record.pool,
                       record.left_time.count()));
}

}  // namespace

EventControl& EventControl::getInstance() {
    return app().instance<EventControl>();
}

EventControl::EventControl() : fallback_(std::make_unique<EventControlInterface>()) {
    // The handlers must exist before the commands are registered, since these look them up.
    startAfresh();
    Socket& socket = kovi::qelt();
    socket.registerCmd<EventRecord>(EVENT_START, *this, [this](const EventRecord& record) {
        logRecord(EVENT_START, record);
        // The handler gets a copy, because setEvent returns a reference into eventList_ and the
        // handler may overwrite or remove that entry while it works.
        getSubInstance(record.event).handleEventStart(EventRecord(setEvent(record)), {});
    });
    socket.registerCmd<EventRecord>(EVENT_STOP, *this, [this](const EventRecord& record) {
        logRecord(EVENT_STOP, record);
        // A stop is stamped but not stored. The handler decides when the running record goes.
        getSubInstance(record.event).handleEventStop(arrivingNow(record), {});
    });
    socket.registerCmd(COLLECT_EVENT_BONUS, *this, [this](const Field& data) {
        const int id = data["event"].as<int>();
        const auto levelup = data["levelup"].as<std::optional<std::vector<LevelUpRecord>>>();
        log::d(fmt::format("{}: event {}, {} level-ups", COLLECT_EVENT_BONUS, id, levelup ? levelup->size() : 0));
        if (levelup) getSubInstance(id).handleCollect(*levelup);
    });
}

EventControl::~EventControl() = default;

// Also drops what the old handlers held, such as a pool result that was still waiting to be shown.
void EventControl::startAfresh() {
    eventList_.clear();
    children_[EventControl0::kId] = std::make_unique<EventControl0>();
    children_[EventControl1::kId] = std::make_unique<EventControl1>();
    children_[EventControl2::kId] = std::make_unique<EventControl2>();
    children_[EventControl5::kId] = std::make_unique<EventControl5>();
}

EventControlInterface& EventControl::getSubInstance(int id) {
    const auto found = children_.find(id);
    // legal() is asked at each lookup, so a handler opens as soon as the player qualifies, with no
    // new login.
    return found != children_.end() && found->second->legal() ? *found->second : *fallback_;
}

std::vector<EventControlInterface*> EventControl::handlers() {
    std::vector<EventControlInterface*> all;
    all.reserve(children_.size());
    // Closed handlers appear as the fallback, so the list may hold that one several times.
    for (const auto& child : children_) all.push_back(&getSubInstance(child.first));
    return all;
}

const EventRecord& EventControl::setEvent(EventRecord record) {
    return eventList_[record.event] = arrivingNow(record);
}

void EventControl::removeEvent(int id) {
    eventList_.erase(id);
}

std::optional<EventRecord> EventControl::getEvent(int id) const {
    const auto found = eventList_.find(id);
    return found == eventList_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Seconds> EventControl::getLeftTime(int id) const {
    const auto record = getEvent(id);
    return record ? std::optional(timeLeft(*record)) : std::nullopt;
}

void EventControl::onLogin(const LoginReply& reply) {
    // One player's records and waiting rewards are not the next one's.
    if (std::exchange(userId_, reply.user_id) != reply.user_id) startAfresh();
    // Closed before the handlers hear of the login, so that dialogs they pass to whenAfterLogin
    // wait for the lobby. Steps held from an earlier login are dropped unrun.
    isAfterLogin_ = false;
    heldSteps_.clear();
    for (const EventRecord& record : reply.event_list) {
        setEvent(record);
        getSubInstance(record.event).handleLogin(record);
    }
}

void EventControl::whenAfterLogin(Callback step) {
    isAfterLogin_ ? step() : heldSteps_.push_back(std::move(step));
}

bool EventControl::tryExitGame() {
    // Stops at the first handler that takes the key, in rising order of id, so one press opens at
    // most one dialog.
    return std::ranges::any_of(handlers(), &EventControlInterface::tryExitGame);
}

void EventControl::handleEvent(const EventRecord& record, Callback continuation) {
    getSubInstance(record.event).handleEvent(arrivingNow(record), std::move(continuation));
}

void EventControl::onEnterLobby() {
    // Opened first, so that a step passed in by a handler below runs at once. The held ones follow
    // after all handlers, and the list is emptied before the first of them runs.
    isAfterLogin_ = true;
    for (auto* handler : handlers()) handler->onEnterLobby();
    for (const Callback& step : std::exchange(heldSteps_, {})) step();
}

void EventControl::onExitLobby() {
    // A lobby that is left in its first moments has had no entry.
    isAfterLogin_ = true;
    // Held steps are not run here. They wait for the next lobby entry, or are dropped by the next
    // login.
    for (auto* handler : handlers()) handler->onExitLobby();
}

bool EventControl::tryShowEventStart(Callback continuation) {
    // The second event is asked only if the first declines. If both do, the continuation has not
    // been run and stays the caller's business.
    return getSubInstance(EventControl5::kId).tryShowEventStart(continuation) ||
           getSubInstance(EventControl0::kId).tryShowEventStart(continuation);
}

void EventControl::dealStoreShow(StoreDialog& store) {
    if (getEvent(EventControl2::kId)) {
        EventControl2::getInstance().dealStoreShow(store);
    } else {
        EventControl5::getInstance().dealStoreShow(store);
    }
}

void EventControl::showCollect(const EventRecord& reward) {
    EventControl2::getInstance().showCollect(reward);
}

void EventControl::onEnterTheme(Handle<ThemeControl> controller) {
    // Set before the handlers run, as they put their displays into this play scene.
    themeCtl = std::move(controller);
    for (auto* handler : handlers()) handler->onEnterTheme();
}

void EventControl::onExitTheme() {
    themeCtl = nullptr;
    for (auto* handler : handlers()) handler->onExitTheme();
}

void EventControl::handleSpinEvent(ThemeControl& controller, const std::vector<EventRecord>& entries) {
    for (const EventRecord& entry : entries) getSubInstance(entry.event).handleSpinEvent(controller, entry);
}

}  // namespace valtoria
