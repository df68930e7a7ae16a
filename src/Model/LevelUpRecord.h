#pragma once

#include <optional>

#include "src/Model/EventRecord.h"
#include "src/config/Coins.h"

namespace valtoria {

class Field;

/// One level-up, of a spin result or of an event's bonus.
struct LevelUpRecord {
    std::optional<int> level = {};
    Coins level_up_bonus = 0;
    /// The highest line bet at this level.
    std::optional<Coins> bet_per_line = {};
    std::optional<Coins> special_base_bonus = {};
    std::optional<Coins> default_bet = {};
    /// The id of the theme that this level opens.
    std::optional<int> unlock_theme = {};
    /// An event that this level starts or ends.
    std::optional<EventRecord> event = {};
    /// Set by the game: the highest line bet rose with this level.
    bool maxBetUp = false;
};

void read(const Field& field, LevelUpRecord& record);

}  // namespace valtoria
