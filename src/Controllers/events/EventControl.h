#pragma once

#include <map>
#include <optional>
#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/EventRecord.h"

namespace valtoria {

class StoreDialog;
class ThemeControl;
struct LoginReply;

/// Keeps the current record of each timed event, and hands the game's moments to the events' handlers.
class EventControl : public Tracked {
public:
    static EventControl& getInstance();

    void onLogin(const LoginReply& reply);
    std::optional<EventRecord> getEvent(int id) const;
    /// None when the event is not stored; 0 or below once it is over.
    std::optional<Seconds> getLeftTime(int id) const;

    /// True when an event took the back key.
    bool tryExitGame();
    /// The event that a claimed level-up carries.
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

private:
    std::map<int, EventRecord> eventList_;
    Handle<ThemeControl> themeCtl_;
};

}  // namespace valtoria
