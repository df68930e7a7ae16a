#pragma once

#include <deque>

#include "src/Controllers/events/EventControlInterface.h"

namespace valtoria {

class EventLobbyIcon0;
class EventThemePanel0;

/// The pool event: a pool of coins or of experience that grows with every spin, and is paid when the server ends it.
class EventControl0 : public EventControlInterface {
public:
    static constexpr int kId = 0;
    /// The `type` of a pool of experience.
    static constexpr int kExperience = 1;

    EventControl0() : EventControlInterface(kId) {}

    bool legal() const override;
    void handleEventStart(const EventRecord& record, Callback continuation) override;
    void handleEventStop(const EventRecord& record, Callback continuation) override;
    void handleCollect(const std::vector<LevelUpRecord>& levelUps) override;
    void onEnterLobby() override;
    void onExitLobby() override;
    bool tryShowEventStart(const Callback& continuation) override;
    void onEnterTheme() override;
    void onExitTheme() override;
    void handleSpinEvent(ThemeControl& controller, const EventRecord& entry) override;
    bool tryExitGame() override;

    /// Opens the start dialog again, with the pool as it stands.
    void showStatus();
    /// Shows the level-ups that the last pool of experience earned, one after another.
    void showLevelup();
    /// Credits, without a show, a pool whose result dialog has gone with its scene. The server has paid it already.
    void payUnanswered(const EventRecord& stop);

private:
    /// The running event, if it is one that can be shown.
    std::optional<EventRecord> showableEvent() const;
    void showEventStart(const EventRecord& record, Callback continuation = {});
    void showEventLobbyIcon(const EventRecord& record);
    void initThemePanel(Node& theme, const EventRecord& record);
    /// Takes them off the screen. They stay in their fields until their scenes exit, so no later spin entry of this
    /// scene puts up another.
    void hideDisplays();
    void removeDisplays();
    void runPendingStop();

    Handle<EventLobbyIcon0> lobbyIcon_;
    Handle<EventThemePanel0> themePanel_;
    /// Kept here because the play scene that it waits for may be left first.
    std::optional<EventRecord> pendingStop_;
    std::deque<LevelUpRecord> levelup_;
};

}  // namespace valtoria
