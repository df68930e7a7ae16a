#pragma once

#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/LevelUpRecord.h"

namespace valtoria {

class ThemeControl;

/// Gives the player a level's bets and its free bonus, but not its coins.
void applyLevelUp(const LevelUpRecord& record);

/// Applies a level-up to the player and shows its dialog. The claim credits the bonus and then calls `next`.
/// `playing` is the machine being played, if any: it is not announced as new, and it gets the new bets. The dialog
/// shows the line bet risen when the level's is above the last of `bets`.
void presentLevelUp(LevelUpRecord record, Handle<ThemeControl> playing, const std::vector<Coins>& bets, Callback next);

}  // namespace valtoria
