#pragma once

#include <array>
#include <optional>

#include "src/Common/Field.h"
#include "src/config/Coins.h"

namespace valtoria {

/// The player's biggest win in a theme, and the wins that light its three stars.
struct StarRecord {
    static constexpr int kStars = 3;

    Coins max_win = 0;
    std::array<Coins, kStars> theme_super_stars{};

    /// Stars count from 1.
    Coins threshold(int star) const { return theme_super_stars.at(star - 1); }
    bool isLit(int star) const { return max_win >= threshold(star); }
};

/// The line bets offered on entering a theme with a progressive jackpot.
struct JackpotBets {
    /// The level at which the fourth bet opens; 0 when it is open.
    int unlockLevel = 0;
    std::array<Coins, 4> bets{};

    /// From this line bet on, a spin can win the jackpot.
    Coins qualifying() const { return bets[2]; }
};

struct FreeSpinGift {
    std::int64_t giftid = 0;
    int free_spins = 0;
};

/// The state of a collect-to-win meter.
struct MeterState {
    int target = 0;
    int count = 0;
    Coins pool = 0;
    /// The share of each paid spin's total bet that the pool grows by.
    double percentage = 0;
};

/// The reply to entering a theme, or to collecting a gift of free spins. An absent field changes nothing.
struct EnterThemeReply {
    /// False for the later reply to a gift that was collected in play.
    bool isEntry = true;
    std::optional<Coins> coins;
    std::optional<StarRecord> super_stars;
    std::optional<FreeSpinGift> gift_freespin;
    std::optional<JackpotBets> jackpot_bet;
    std::optional<Coins> jackpot_total_coins;

    /// A run of free spins to resume; above 0 when present.
    std::optional<int> free_spins;
    std::optional<int> lines;
    std::optional<Coins> bet;
    std::optional<int> theme_troy_scatter_count;

    /// A pick game that was cut short.
    std::optional<std::int64_t> bonus_game_id;
    std::optional<Coins> bonus_game_coins;

    std::optional<MeterState> meter;
};

void read(const Field& field, EnterThemeReply& reply);

}  // namespace valtoria
