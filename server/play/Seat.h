#pragma once

#include "server/accounts/Stored.h"

namespace server {

/// Where a connection plays.
struct Seat {
    int machine = 0;
    std::int64_t tournament = 0;  ///< Its id; 0 in ordinary play.
    Coins fixedBet = 0;           ///< The tournament's line bet, on all lines.
    Coins jackpotBet = 0;         ///< The line bet that qualifies for the progressive jackpot; 0 without one.

    bool inTournament() const { return tournament != 0; }

    /// The name of its `MachineState`. Free spins won in a tournament wait for the machine's next tournament.
    std::string stateKey() const { return std::to_string(machine) + (inTournament() ? "/tournament" : ""); }
};
SERVER_STORED(Seat, machine, tournament, fixedBet, jackpotBet)

}  // namespace server
