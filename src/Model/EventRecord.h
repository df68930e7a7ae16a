#pragma once

#include "engine/core/Time.h"
#include "src/config/Coins.h"

namespace valtoria {

class Field;

/// One timed event, as the server announces it.
struct EventRecord {
    int event = 0;
    /// Each event gives it a meaning of its own.
    int type = 0;
    /// Coins, or experience.
    Coins pool = 0;
    /// Counted from `startTime`.
    engine::Seconds left_time{};
    /// The client's clock when it stored the record.
    engine::Seconds startTime{};
};

void read(const Field& field, EventRecord& record);

}  // namespace valtoria
