/*
 * Settles a pick game left open, by replaying its saved record or by paying it at once. The
 * constructor step decides whether the record is playable; if not, showResumeDialog skips the
 * dialog and goes straight to addCoins.
 */
#include "src/Controllers/bonus/BonusResume.h"

#include "src/Controllers/login/LoginControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/UI/bonus/BonusResumeDialog.h"
#include "src/UI/bonus/BonusScene.h"

namespace valtoria {

void BonusResume::ctor(ThemeControl& control, std::int64_t gameId, std::optional<Coins> coins,
                       std::function<void(Coins)> callback) {
    const auto saved = LoginControl::getInstance().getBonus(control.theme->themeid);
    // Playable means the same game id, picks left and an item for each. With times at 3 and only 2
    // items saved, the game is paid instead.
    noplay_ = !saved || saved->bonus_game_id != gameId || saved->times <= 0 ||
              std::ssize(saved->items) < saved->times || !control.theme->info().bonusUI;
    BonusBaseControl::ctor(control, noplay_ ? BonusGameRecord{.bonus_game_id = gameId} : *saved, std::move(callback));
    totalWin_ = coins.value_or(data.win);
}

void BonusResume::showResumeDialog() {
    if (noplay_) return addCoins();
    create<BonusResumeDialog>(*this)->show();
}

void BonusResume::onResumeDialogClick(bool playOn) {
    if (!playOn) return addCoins();
    // Copied first, because data changes in place once the scene runs.
    const auto collected = data.collectedItems;
    startBonusScene();
    scene->removeCollectedItems(collected);
}

void BonusResume::addCoins() {
    User::getInstance().addCoins(totalWin_);
    // With times at 0, the saved record fails the check in ctor and cannot be played again.
    data.times = data.count = 0;
    save();
    report(totalWin_);
    finish(totalWin_);
}

}  // namespace valtoria
