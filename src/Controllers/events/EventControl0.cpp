/*
 * Runs the pool event from its start dialog to its result. Spin entries update the stored pool and
 * the panel in the play scene, while the lobby shows an icon. A stop is parked in pendingStop_
 * until no login, spin or run of free spins is in the way; then runPendingStop shows the result
 * and removes the record. Level-ups earned by the pool wait in levelup_ for showLevelup or
 * payUnanswered.
 */
#include "src/Controllers/events/EventControl0.h"

#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Controllers/play/LevelUps.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/UI/events/EventDialog0.h"
#include "src/UI/events/EventExitDialog0.h"
#include "src/UI/events/EventLobbyIcon0.h"
#include "src/UI/events/EventThemePanel0.h"
#include "src/UI/lobby/LobbyMain.h"

namespace valtoria {
namespace {

constexpr int kLowestLevel = 5;

}  // namespace

bool EventControl0::legal() const {
    // Below level 5, or without the dialog's art, getSubInstance hands out the fallback in place
    // of this handler.
    return User::getInstance().level >= kLowestLevel && hasArt("event/event0/dialog/1.csb");
}

std::optional<EventRecord> EventControl0::showableEvent() const {
    const auto record = getRunningEvent();
    return record && hasKnownType(*record) ? record : std::nullopt;
}

void EventControl0::handleEventStart(const EventRecord& record, Callback continuation) {
    const EventRecord stored = setEvent(record);
    // Before the lobby opens, storing the record is enough: onEnterLobby finds it and puts up the
    // icon.
    if (!isAfterLogin() || !hasKnownType(stored)) return resume(continuation);

    showEventStart(stored, std::move(continuation));
    // Must precede the new displays, because showEventLobbyIcon does nothing while lobbyIcon_ is
    // set.
    removeDisplays();
    showEventLobbyIcon(stored);
    if (const auto playing = getThemeCtl()) {
        initThemePanel(*playing->theme, stored);
        playing->enableAuto(false);
        playing->cleanUnusedCacheSpins();
    }
}

void EventControl0::handleEventStop(const EventRecord& record, Callback continuation) {
    // The caller goes on at once and does not wait for the result dialog.
    resume(continuation);
    if (record.pool <= 0 || !hasKnownType(record)) return;
    // Parked before the login check, so that onEnterLobby can pick it up later.
    pendingStop_ = record;
    if (!isAfterLogin()) return;

    const auto playing = getThemeCtl();
    if (playing && (playing->spinning || playing->freewin)) {
        playing->pushEventIntoStack(bound(*this, [this] {
            // A login may have begun while this waited. The stop then stays parked for the lobby.
            if (isAfterLogin()) runPendingStop();
        }));
    } else {
        runPendingStop();
    }
}

void EventControl0::runPendingStop() {
    // Both the play scene's stack and onEnterLobby may get here. Whichever is first empties the
    // field, and the other finds nothing.
    const auto stop = std::exchange(pendingStop_, std::nullopt);
    if (!stop) return;
    reportCollected();
    if (const auto playing = getThemeCtl()) {
        playing->enableAuto(false);
        playing->cleanCacheSpins();
    }
    hideDisplays();
    create<EventDialog0>(*this, *stop, EventDialog0::Action::result)->show();
    removeEvent();
}

void EventControl0::handleCollect(const std::vector<LevelUpRecord>& levelUps) {
    levelup_.assign(levelUps.begin(), levelUps.end());
}

void EventControl0::showLevelup() {
    if (levelup_.empty()) return;
    const LevelUpRecord record = levelup_.front();
    // Popped before it is shown, and the callback comes back here for the next one. With two
    // records, the third call finds the queue empty and ends the chain.
    levelup_.pop_front();
    // The pool's level-ups compare with the player's own highest bet, whatever the machine offers.
    presentLevelUp(record, getThemeCtl(), User::getInstance().unlockBets, bound(*this, [this] { showLevelup(); }));
}

void EventControl0::payUnanswered(const EventRecord& stop) {
    // Emptied even when nothing is credited below, so that showLevelup cannot present these
    // level-ups later.
    const auto levelUps = std::exchange(levelup_, {});
    // A login has brought figures that include it.
    if (!isAfterLogin()) return;

    User& user = User::getInstance();
    if (stop.type == kExperience) {
        user.addExp(stop.pool);
    } else {
        user.addCoins(stop.pool);
    }
    for (const LevelUpRecord& record : levelUps) {
        applyLevelUp(record);
        user.addCoins(record.level_up_bonus);
    }
}

void EventControl0::onEnterLobby() {
    // Goes first because it removes the record; an ended event then gets no icon below.
    runPendingStop();
    if (const auto record = showableEvent()) showEventLobbyIcon(*record);
}

void EventControl0::onExitLobby() {
    lobbyIcon_ = nullptr;
}

bool EventControl0::tryShowEventStart(const Callback& continuation) {
    const auto record = showableEvent();
    // True is returned before the dialog is up. The lambda copies the continuation, since the
    // reference may not last through the delay.
    if (record) kovi::later(kGreetingDelay, *this, [=, this] { showEventStart(*record, continuation); });
    return record.has_value();
}

void EventControl0::onEnterTheme() {
    if (const auto record = showableEvent()) initThemePanel(*getThemeCtl()->theme, *record);
}

void EventControl0::onExitTheme() {
    themePanel_ = nullptr;
}

void EventControl0::handleSpinEvent(ThemeControl& controller, const EventRecord& entry) {
    EventRecord record = getEvent().value_or(entry);
    // setEvent restarts the clock, so the time already used has to come off first. A record of 600
    // s that is 100 s old is stored again with 500 s; otherwise every spin would give it the full
    // 600 s back.
    if (getEvent()) record.left_time = timeLeft(record);
    // Compares the old pool with the new one while replacing it: 500 against 520 refreshes the
    // panel, 520 against 520 does not.
    const bool hasChanged = std::exchange(record.pool, entry.pool) != entry.pool;
    setEvent(record);

    if (!themePanel_) {
        if (hasKnownType(record)) initThemePanel(*controller.theme, record);
    } else if (hasChanged) {
        themePanel_->refreshPool(record.pool);
    }
}

bool EventControl0::tryExitGame() {
    const auto record = showableEvent();
    // With nothing in the pool there is no reason to hold the player back, and the back key is
    // left to others.
    if (!record || record->pool <= 0) return false;
    EventExitDialog0::getInstance().onBackSpace(*record);
    return true;
}

void EventControl0::showStatus() {
    if (const auto record = getEvent(); record && hasKnownType(*record)) showEventStart(*record);
}

void EventControl0::showEventStart(const EventRecord& record, Callback continuation) {
    create<EventDialog0>(*this, record, EventDialog0::Action::start, std::move(continuation))->show();
}

void EventControl0::showEventLobbyIcon(const EventRecord& record) {
    const auto pages = LobbyThemeControl::getInstance().ui;
    // Shows nothing outside the lobby, and never a second icon beside one still held.
    if (lobbyIcon_ || !pages) return;
    lobbyIcon_ = create<EventLobbyIcon0>(*this, record);
    lobbyIcon_->show(*pages);
}

void EventControl0::initThemePanel(Node& theme, const EventRecord& record) {
    themePanel_ = create<EventThemePanel0>(*this, record);
    themePanel_->show(theme);
}

void EventControl0::hideDisplays() {
    if (themePanel_) themePanel_->setVisible(false);
    if (lobbyIcon_) lobbyIcon_->setVisible(false);
}

void EventControl0::removeDisplays() {
    if (const auto panel = std::exchange(themePanel_, nullptr)) panel->hide();
    if (const auto icon = std::exchange(lobbyIcon_, nullptr)) icon->hide();
}

}  // namespace valtoria
