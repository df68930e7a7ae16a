#pragma once

#include "src/Common/Prelude.h"
#include "src/Model/LevelUpRecord.h"

namespace valtoria {

class ThemeControl;

/// Gives the player a level's bets and its free bonus, but not its coins.
void applyLevelUp(const LevelUpRecord& record);

/// Applies a level-up to the player and shows its dialog. The claim credits the bonus and then calls `next`.
/// `playing` is the machine being played, if any: it is not announced as new, and it gets the new bets.
void presentLevelUp(LevelUpRecord record, Handle<ThemeControl> playing, Callback next);

}  // namespace valtoria
