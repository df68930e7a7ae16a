#pragma once

#include <cstdint>

namespace valtoria {

/// The experience total at which `level` begins.
constexpr std::int64_t levelStart(int level) {
    if (level <= 1) return 0;
    if (level == 2) return 6000;
    if (level == 3) return 12000;
    const std::int64_t steps = level - 3;
    return 20000 * steps * steps * steps;
}

/// The experience that one diamond symbol is worth.
constexpr std::int64_t diamondExperience(int lines, std::int64_t lineBet, int level) {
    return lines * lineBet * (level / 4 + 10);
}

}  // namespace valtoria
