#pragma once

#include <cstdint>

namespace valtoria {

/// An amount of coins. Balances, bets and experience all outgrow 32 bits.
using Coins = std::int64_t;

}  // namespace valtoria
