#pragma once

#include <algorithm>

#include "src/Common/Field.h"
#include "src/config/Coins.h"

namespace valtoria {

/// The figures of one mega bonus.
struct MegaBonusData {
    Coins specialBonus = 0;
    Coins early = 0;
    int vipMutiple = 1;
    /// The multiplier in the box.
    int multiple = 1;
    /// Bought, and so no part of the free cycle.
    bool isExtra = false;

    Coins baseBonus() const { return specialBonus + early; }

    /// Bounded, because the server's three factors together could overflow.
    Coins totalBonus() const {
        const Coins factor = std::max<Coins>(Coins{vipMutiple} * multiple, 1);
        return std::clamp<Coins>(baseBonus(), 0, kLargestAmount / factor) * factor;
    }
};

}  // namespace valtoria
