#pragma once

#include <set>

#include "tests/support/Game.h"

namespace valtoria {

/// Makes things go wrong under the robot's hands, and keeps its own count of the results that the player has seen.
class Saboteur {
public:
    Saboteur(Game& game, std::uint64_t seed);

    /// To be called a few times a second; now and then it strikes. True when that has thrown the player out of the
    /// machine.
    bool maybeStrike();

    /// At rest: whether the ledger holds just the spins that were shown, and no unpaid game. Empty if so.
    std::string mismatch() const;

private:
    void watch();
    void disturbDownloads();

    Game& game_;
    Random random_;
    std::set<std::int64_t> shown_;
    /// Frames until the replies that are held back are let through.
    int delay_ = 0;
};

}  // namespace valtoria
