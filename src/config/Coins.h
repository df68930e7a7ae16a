#pragma once

#include <algorithm>
#include <cstdint>

namespace valtoria {

/// An amount of coins. Balances, bets and experience all outgrow 32 bits.
using Coins = std::int64_t;

/// The most that an amount is held to, either way. A field read from the server is refused beyond it, and a sum or a
/// product of amounts stops there, so that the totals of a hostile server can neither grow nor overflow.
inline constexpr std::int64_t kLargestAmount = 1'000'000'000'000'000;

constexpr Coins heldToLargest(Coins amount) {
    return std::clamp(amount, -kLargestAmount, kLargestAmount);
}

constexpr Coins sumOf(Coins a, Coins b) {
    Coins sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return a < 0 ? -kLargestAmount : kLargestAmount;
    return heldToLargest(sum);
}

constexpr Coins productOf(Coins a, Coins b) {
    Coins product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? -kLargestAmount : kLargestAmount;
    return heldToLargest(product);
}

}  // namespace valtoria
