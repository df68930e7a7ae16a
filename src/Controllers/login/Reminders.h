#pragma once

namespace valtoria {

/// Schedules the notifications that call the player back, if one has logged in and has not switched them off.
void scheduleReminders();

}  // namespace valtoria
