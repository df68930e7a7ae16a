#pragma once

#include <optional>
#include <vector>

#include "server/Types.h"
#include "src/config/LevelCurve.h"

namespace server {

struct BetStep {
    int level;  ///< Unlocks it.
    Coins bet;
};

/// The line bets of a level, ascending. A level adds at most one.
std::vector<Coins> unlockedBets(int level);
Coins highestBet(int level);
Coins defaultBet(int level);
std::optional<BetStep> nextLockedBet(int level);

Coins levelUpBonus(int level);
/// The lobby's regular free bonus, the VIP multiplier included.
Coins specialBaseBonus(int level, int vipLevel);

}  // namespace server
