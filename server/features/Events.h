#pragma once

#include "server/accounts/Stored.h"

namespace server {

/// The events that take turns, in their order.
enum class TimedEvent { coinPool, doublePurchase, experiencePool, rewardSale };

/// A player's place in the round of timed events, of which one runs at a time.
struct EventCalendar {
    static constexpr std::string_view kKey = "events";

    enum class Phase { pause, running, rewardWaits };

    /// The pause before each event lasts until the player has both played so often and waited so long.
    static constexpr int kSpinsPerPause = 80;
    static constexpr std::chrono::minutes kPause{5};

    /// During a pause, the one to come.
    TimedEvent event = TimedEvent::coinPool;
    Phase phase = Phase::pause;
    /// Of the pause or of the event.
    Time end{};
    int spinsInPause = 0;
    Coins pool = 0;
};
SERVER_STORED(EventCalendar, event, phase, end, spinsInPause, pool)

class Server;

// For tests and the robot player.

/// Brings the player's next step in the round forward: a pause ends with the next quiet spin in a machine, and a
/// running event within a second.
void hurryEvents(Server& server, AccountId account);

}  // namespace server
