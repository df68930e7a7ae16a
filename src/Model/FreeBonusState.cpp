/*
 * Reads the state of the free bonuses: amounts, counts, waiting times and the daily bonus.
 */
#include "src/Model/FreeBonusState.h"

#include "src/Common/Field.h"

namespace valtoria {
namespace {

// Keeps an absent time apart from a time of 0 seconds, which a plain default would blur.
std::optional<std::chrono::seconds> readSeconds(const Field& field) {
    if (!field.present()) return std::nullopt;
    return std::chrono::seconds{field.as<std::int64_t>()};
}

}  // namespace

void read(const Field& field, FreeBonusState& state) {
    field["special_base_bonus"].into(state.special_base_bonus);
    field["special_bonus_count"].into(state.special_bonus_count);
    // Assigned even when absent, so a time from an earlier read is cleared.
    state.special_bonus_next_time = readSeconds(field["special_bonus_next_time"]);
    field["special_mega_multiple"].into(state.special_mega_multiple);
    state.special_mega_bonus_next_time = readSeconds(field["special_mega_bonus_next_time"]);
    field["special_early_bird_bonus"].into(state.special_early_bird_bonus);
    state.early_bird_bonus_offset = readSeconds(field["early_bird_bonus_offset"]);
    field["coins"].into(state.coins);
    // The total decides whether there is a daily bonus. Without it state.daily stays untouched;
    // with it, parts that were not sent count as 0.
    if (!field["total_bonus"].present()) return;
    state.daily = {.dailyBonus = field["total_bonus"].as<Coins>(),
                   .baseBonus = field["base_bonus"].valueOr<Coins>(0),
                   .levelBonus = field["level_bonus"].valueOr<Coins>(0),
                   .returnBonus = field["return_bonus"].valueOr<Coins>(0)};
}

}  // namespace valtoria
