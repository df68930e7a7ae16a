#pragma once

#include <chrono>

#include "src/config/Coins.h"

namespace valtoria {

/// The early-bird extra of a free bonus melts away over this time from the moment the bonus is ready.
inline constexpr std::chrono::seconds EARLY_BIRD_DURATION{300};
/// It is always a multiple of this.
inline constexpr Coins kEarlyBirdStep = 10;

/// A last digit of 7, 8 or 9 rounds up.
constexpr Coins roundEarlyBird(Coins amount) {
    return (amount + 3) / kEarlyBirdStep * kEarlyBirdStep;
}

}  // namespace valtoria
