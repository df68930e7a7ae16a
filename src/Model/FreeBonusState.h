#pragma once

#include <chrono>
#include <optional>

#include "src/config/Coins.h"

namespace valtoria {

class Field;

/// What the daily wheel pays, and the three parts that it shows of it.
struct DailyBonusData {
    Coins dailyBonus = 0;
    /// The value on the wheel.
    Coins baseBonus = 0;
    Coins levelBonus = 0;
    Coins returnBonus = 0;
};

/// The free-bonus fields of the replies to "enter_lobby" and "collect_special_bonus".
struct FreeBonusState {
    std::optional<Coins> special_base_bonus;
    std::optional<int> special_bonus_count;
    std::optional<std::chrono::seconds> special_bonus_next_time;
    std::optional<int> special_mega_multiple;
    std::optional<std::chrono::seconds> special_mega_bonus_next_time;
    std::optional<Coins> special_early_bird_bonus;
    std::optional<std::chrono::seconds> early_bird_bonus_offset;
    /// Present when the wheel is due.
    std::optional<DailyBonusData> daily;
    /// The server's balance.
    std::optional<Coins> coins;
};

void read(const Field& field, FreeBonusState& state);

}  // namespace valtoria
