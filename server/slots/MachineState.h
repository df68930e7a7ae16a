#pragma once

#include "server/accounts/Stored.h"

namespace server {

/// What a machine remembers of one player between spins.
struct MachineState {
    static constexpr std::string_view kKey = "machine";

    int freeSpins = 0;  ///< Left to play, at this bet on these lines.
    Coins freeBet = 0;
    int freeLines = 0;
    /// Generators' notes for one run of free spins: written from the awarding spin on, emptied at the run's end.
    Json run = Json::object();
    /// Generators' notes that last.
    Json kept = Json::object();
};
SERVER_STORED(MachineState, freeSpins, freeBet, freeLines, run, kept)

}  // namespace server
