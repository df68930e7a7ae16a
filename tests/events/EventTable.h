#pragma once

#include <gtest/gtest.h>

#include "server/Server.h"
#include "server/features/Events.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/UI/events/EventDialog.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/config/LevelCurve.h"
#include "tests/support/Table.h"

namespace valtoria {

using server::TimedEvent;

inline Json eventRecord(int event, int type, Coins pool, int secondsLeft = 0) {
    return {{"event", event}, {"type", type}, {"pool", pool}, {"left_time", secondsLeft}};
}

/// A player at a machine, and a hand on the server's calendar.
class EventTable : public Table {
public:
    explicit EventTable(int level = 21) : Table(themeId::Long, {.level = level}) {}

    EventControl& events() const { return EventControl::getInstance(); }

    server::EventCalendar& calendar() {
        return server.core().server().store().edit<server::EventCalendar>(server.core().ledger().account);
    }

    /// Makes the event due, and spins until the server starts it. Its dialog is then open, and the reels at rest.
    void playUntilStart(TimedEvent event) {
        calendar() = {.event = event, .spinsInPause = server::EventCalendar::kSpinsPerPause};
        while (true) {
            spin();
            awaitResult();
            advance(0.1s);
            if (shows<EventDialog>()) break;
            playToRest();
        }
        awaitEnd();
        advance(1s);
    }

    /// Lets the running event's time run out on the server.
    void runOut() {
        skipTime(20min);
        advance(0.1s);
    }

    /// Taps a button of the event dialog once it has opened, and waits until the dialog has gone.
    void answer(std::string_view button) {
        const Handle<EventDialog> dialog = &await<EventDialog>();
        tapWhenReady(button);
        until([&] { return !dialog; });
    }

    /// Takes away the wheel or the offer with which the lobby greets a login.
    void clearOffers() {
        for (const auto& child : kovi::scene()->children()) {
            if (child.as<CCSNode>() && !child.as<EventDialog>()) child->removeFromParent();
        }
    }

    void goToLobby() {
        LobbyControl::getInstance().initScene("PlayScene");
        advance(1s);
    }

    /// Loses the connection, and runs until the lobby that follows the new login has opened.
    void reconnect() {
        const auto before = director().runningScene();
        server.cut();
        advance(0.5s);
        server.restore();
        until([&] { return !before && shows<LobbyScene>(); });
        advance(1s);
    }

    /// Logs in again just short of `level`, and starts the spin that reaches it.
    void spinUpTo(int level) {
        server.core().setUp({.level = level - 1, .experience = levelStart(level) - 1});
        restartAndEnter();
        server.core().forceFeature("loss");
        spin();
    }

    testing::AssertionResult agreesWithLedger() {
        const server::Ledger ledger = server.core().ledger();
        const User& user = User::getInstance();
        if (user.coins == ledger.coins && user.exp == ledger.experience) return testing::AssertionSuccess();
        return testing::AssertionFailure() << user.coins << " coins and " << user.exp << " experience, the ledger has "
                                           << ledger.coins << " and " << ledger.experience;
    }
};

}  // namespace valtoria
