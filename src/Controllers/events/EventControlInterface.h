#pragma once

#include <optional>
#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/LevelUpRecord.h"

namespace valtoria {

class ThemeControl;

/// 0 or below once the event is over.
Seconds timeLeft(const EventRecord& record);
/// Whether the record's `type` is one that names a layout.
bool hasKnownType(const EventRecord& record);

/// The base of the events' handlers, and itself the handler of an event that has none.
///
/// A hook that is handed a continuation runs it exactly once: when the dialog that it opened closes, or else at once.
class EventControlInterface : public Tracked {
public:
    explicit EventControlInterface(std::optional<int> id = {}) : id_(id) {}

    std::optional<EventRecord> getEvent() const;
    /// The stored record, if it has time left.
    std::optional<EventRecord> getRunningEvent() const;
    std::optional<Seconds> getLeftTime() const;
    void removeEvent();

    /// While this is false, the handler hears nothing.
    virtual bool legal() const { return true; }

    /// The record is stored already.
    virtual void handleLogin(const EventRecord&) {}
    virtual void handleEventStart(const EventRecord&, Callback continuation) { resume(continuation); }
    virtual void handleEventStop(const EventRecord&, Callback continuation) { resume(continuation); }
    /// The level-ups that a collected reward has earned.
    virtual void handleCollect(const std::vector<LevelUpRecord>&) {}
    virtual void onEnterLobby() {}
    virtual void onExitLobby() {}
    /// Answering false leaves the continuation to the caller.
    virtual bool tryShowEventStart(const Callback& /*continuation*/) { return false; }
    /// The theme exists, but is not in its scene yet, and there is no header.
    virtual void onEnterTheme() {}
    virtual void onExitTheme() {}
    virtual void handleSpinEvent(ThemeControl&, const EventRecord& /*entry*/) {}
    virtual bool tryExitGame() { return false; }
    /// The event of a claimed level-up.
    virtual void handleEvent(const EventRecord&, Callback continuation) { resume(continuation); }

protected:
    /// From the lobby's entry to a start dialog.
    static constexpr Seconds kGreetingDelay = 0.4s;

    /// Gives the record as it is stored.
    static EventRecord setEvent(const EventRecord& record);
    static Handle<ThemeControl> getThemeCtl();
    static bool isAfterLogin();
    static bool hasArt(std::string_view file);
    /// Runs a continuation, if there is one.
    static void resume(const Callback& continuation);
    void reportCollected() const;

private:
    std::optional<int> id_;
};

}  // namespace valtoria
