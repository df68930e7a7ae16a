#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/EventRecord.h"

namespace valtoria {

class EventControlInterface;
class StoreDialog;
class ThemeControl;
struct LoginReply;

inline constexpr std::string_view EVENT_START = "event_start";
inline constexpr std::string_view EVENT_STOP = "event_stop";
inline constexpr std::string_view COLLECT_EVENT_BONUS = "collect_event_bonus";

/// Keeps the current record of each timed event, and hands the game's moments to the events' handlers.
class EventControl : public Tracked {
public:
    static EventControl& getInstance();
    EventControl();
    ~EventControl() override;

    /// The handler of an id. An id without one, or one that is closed to the player, gets a handler that does nothing.
    EventControlInterface& getSubInstance(int id);

    /// Stores the record in place of any other of its id, and starts its clock.
    const EventRecord& setEvent(EventRecord record);
    void removeEvent(int id);
    std::optional<EventRecord> getEvent(int id) const;
    /// None when the event is not stored; 0 or below once it is over.
    std::optional<Seconds> getLeftTime(int id) const;

    void onLogin(const LoginReply& reply);
    /// False from a login to the lobby that follows it. Whatever scene shows meanwhile is about to go.
    bool isAfterLogin() const { return isAfterLogin_; }
    /// Runs `step` now, or else when that lobby opens.
    void whenAfterLogin(Callback step);

    /// True when an event took the back key.
    bool tryExitGame();
    /// The event that a claimed level-up carries. `continuation` runs once, when the event's dialogs have closed.
    void handleEvent(const EventRecord& record, Callback continuation);

    void onEnterLobby();
    void onExitLobby();
    /// True when a start dialog will open; its closing then runs `continuation`.
    bool tryShowEventStart(Callback continuation);

    /// Lets a running sale restyle the store that has just opened.
    void dealStoreShow(StoreDialog& store);
    /// Offers the bonus that a purchase has earned in the store sale.
    void showCollect(const EventRecord& reward);

    void onEnterTheme(Handle<ThemeControl> controller);
    void onExitTheme();
    void handleSpinEvent(ThemeControl& controller, const std::vector<EventRecord>& entries);

    /// Of the play scene that is up, also while a bonus scene covers it.
    Handle<ThemeControl> themeCtl;

private:
    void startAfresh();
    /// All of them, stored record or not: a reward can outlast its record.
    std::vector<EventControlInterface*> handlers();

    std::map<int, EventRecord> eventList_;
    std::map<int, std::unique_ptr<EventControlInterface>> children_;
    std::unique_ptr<EventControlInterface> fallback_;
    std::optional<std::string> userId_;
    bool isAfterLogin_ = false;
    std::vector<Callback> heldSteps_;
};

}  // namespace valtoria
