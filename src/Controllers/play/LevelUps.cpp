/*
 * Applies a level's bets and bonus settings to the player and presents them in a dialog. The coins
 * are kept apart: they are credited on the claim, or when the dialog goes unclaimed.
 */
#include "src/Controllers/play/LevelUps.h"

#include <memory>
#include <utility>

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
    // A level without a line bet compares below any amount and so never counts as a rise.
    record.maxBetUp = !bets.empty() && record.bet_per_line > bets.back();

    // The dialog compares with the player as they were.
    const auto dialog = create<LevelUpDialog>();
    applyLevelUp(record);
    if (playing) playing->updateUnlockBets();

    // Paid once: on the claim, or as the dialog leaves with its scene unclaimed.
    const auto pay = [bonus = record.level_up_bonus, owed = std::make_shared<bool>(true)] {
        if (std::exchange(*owed, false)) User::getInstance().addCoins(bonus);
    };
    dialog->payIfLeftUnclaimed(pay);
    dialog->show(record, [dialog, pay, next = std::move(next)] {
        pay();
        next();
        // Checked only now, since next may have taken the dialog away.
        if (dialog) dialog->hide();
    });
}

}  // namespace valtoria
