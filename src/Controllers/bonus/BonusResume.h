#pragma once

#include "src/Controllers/bonus/BonusBaseControl.h"

namespace valtoria {

/// A pick game that the server still holds open. It is played on from its saved record, or else paid at once.
class BonusResume : public BonusBaseControl {
public:
    /// `coins` is the server's figure for the whole game.
    void ctor(ThemeControl& control, std::int64_t gameId, std::optional<Coins> coins,
              std::function<void(Coins)> callback);

    void showResumeDialog();
    void onResumeDialogClick(bool playOn);

protected:
    bool joinsFreeSpins() const override { return false; }

private:
    void addCoins();

    bool noplay_ = false;
    Coins totalWin_ = 0;
};

}  // namespace valtoria
