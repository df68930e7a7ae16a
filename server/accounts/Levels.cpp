/*
 * Derives bets and bonuses from a player's level. The bets come from a ladder sorted by level and
 * bet, and the other functions rely on that order.
 */
#include "server/accounts/Levels.h"

#include "src/config/Economy.h"

namespace server {
namespace {

constexpr BetStep kBetLadder[] = {
    {1, 5},     {1, 10},    {1, 20},      {2, 30},       {4, 50},       {6, 100},   {8, 150},
    {10, 250},  {13, 400},  {16, 500},    {20, 1000},    {25, 1500},    {30, 2000}, {40, 3000},
    {50, 5000}, {65, 7500}, {80, 10'000}, {100, 20'000}, {150, 50'000},
};

constexpr Coins kLevelUpBonusInLineBets = 200;
constexpr Coins kLevelUpBonusPerLevel = 1000;
constexpr Coins kFirstSpecialBonus = 10'000;
constexpr Coins kSpecialBonusPerLevel = 2000;

}  // namespace

std::vector<Coins> unlockedBets(int level) {
    std::vector<Coins> bets;
    for (const BetStep& step : kBetLadder) {
        if (step.level <= level) bets.push_back(step.bet);
    }
    return bets;
}

// Needs a level of at least 1, as below that no bet is unlocked.
Coins highestBet(int level) {
    return unlockedBets(level).back();
}

Coins defaultBet(int level) {
    const auto bets = unlockedBets(level);
    // The second highest bet: level 1 unlocks 5, 10 and 20, so it gives 10.
    return bets[bets.size() - 2];
}

std::optional<BetStep> nextLockedBet(int level) {
    for (const BetStep& step : kBetLadder) {
        if (step.level > level) return step;
    }
    // From level 150 on, nothing is left to unlock.
    return std::nullopt;
}

Coins levelUpBonus(int level) {
    // At level 10 the highest bet is 250: 250 * 200 + 10 * 1000 = 60,000.
    return highestBet(level) * kLevelUpBonusInLineBets + level * kLevelUpBonusPerLevel;
}

Coins specialBaseBonus(int level, int vipLevel) {
    // Level 3 gives 10,000 + 2 * 2000 = 14,000 before the VIP multiplier.
    return (kFirstSpecialBonus + (level - 1) * kSpecialBonusPerLevel) *
           valtoria::VIP_SPECIAL_BONUS_MULTIPLIER(vipLevel);
}

}  // namespace server
