#pragma once

#include "src/Common/Prelude.h"
#include "src/config/Coins.h"

namespace valtoria {

/// Credits coins, which fly from a screen point to the header: on `carrier`, so that a dialog does not hide them.
/// Gives the time of the flight.
Seconds payWithFlight(Coins amount, Vec2 start, Handle<Node> carrier = {});

}  // namespace valtoria
