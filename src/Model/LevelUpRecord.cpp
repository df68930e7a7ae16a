/*
 * Reads one level-up from its message, most of it into optionals, and rejects a value that is no
 * object.
 */
#include "src/Model/LevelUpRecord.h"

#include "src/Common/Field.h"

namespace valtoria {

void read(const Field& field, LevelUpRecord& record) {
    if (!field.isObject()) field.reject("a level-up");
    field["level"].into(record.level);
    record.level_up_bonus = field["level_up_bonus"].valueOr<Coins>(0);
    field["bet_per_line"].into(record.bet_per_line);
    field["special_base_bonus"].into(record.special_base_bonus);
    field["default_bet"].into(record.default_bet);
    field["unlock_theme"]["theme_id"].into(record.unlock_theme);
    // An absent id counts as 0 here and passes; a negative one rejects the level-up.
    if (record.unlock_theme.value_or(0) < 0) field["unlock_theme"].reject("a theme id");
    field["event"].into(record.event);
}

}  // namespace valtoria
