#include "src/Controllers/play/LevelUps.h"

#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/UI/play/LevelUpDialog.h"

namespace valtoria {

void applyLevelUp(const LevelUpRecord& record) {
    User& user = User::getInstance();
    if (record.bet_per_line) user.appendMaxbet(*record.bet_per_line);
    user.setSpecialBaseBonus(record.special_base_bonus);
    user.setDefautBet(record.default_bet);
}

void presentLevelUp(LevelUpRecord record, Handle<ThemeControl> playing, const std::vector<Coins>& bets, Callback next) {
    if (playing && record.unlock_theme == playing->theme->themeid) record.unlock_theme.reset();
    record.maxBetUp = !bets.empty() && record.bet_per_line > bets.back();

    // The dialog compares with the player as they were.
    const auto dialog = create<LevelUpDialog>();
    applyLevelUp(record);
    if (playing) playing->updateUnlockBets();

    const Coins bonus = record.level_up_bonus;
    dialog->show(record, [dialog, bonus, next = std::move(next)] {
        User::getInstance().addCoins(bonus);
        next();
        if (dialog) dialog->hide();
    });
}

}  // namespace valtoria
