#pragma once

#include "server/play/Result.h"

namespace server {

/// A pick game that was won and is not collected yet.
struct OpenBonus {
    std::int64_t id = 0;
    int machine = 0;
    Coins coins = 0;
};
SERVER_STORED(OpenBonus, id, machine, coins)

/// What a player's spins leave behind outside any one machine.
struct PlayState {
    static constexpr std::string_view kKey = "play";

    std::vector<OpenBonus> openBonuses;
    bool doubleExperience = false;
    Seat lastSeat;
    std::int64_t spins = 0;
};
SERVER_STORED(PlayState, openBonuses, doubleExperience, lastSeat, spins)

/// The batch that was sent last. It has changed nothing but what its acknowledged results did.
struct Batch {
    static constexpr std::string_view kKey = "batch";

    std::vector<Result> results;
};
SERVER_STORED(Batch, results)

/// Kept apart from the batch, so that an acknowledgement does not write the whole batch again.
struct BatchProgress {
    static constexpr std::string_view kKey = "batchProgress";

    std::size_t settled = 0;  ///< So many results from the front are committed or discarded.
};
SERVER_STORED(BatchProgress, settled)

}  // namespace server
