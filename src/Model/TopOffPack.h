#pragma once

#include <string>

#include "src/config/Coins.h"

namespace valtoria {

/// What the top-off offer sells.
struct TopOffPack {
    /// Chooses by what the player has paid so far, and counts a showing: a pack that is turned down often enough
    /// gives way to a cheaper one.
    static TopOffPack next();
    static void resetShowCount();

    double price = 0;
    /// Of extra coins.
    int percent = 0;
    Coins coins = 0;
    /// The product id.
    std::string item;
};

}  // namespace valtoria
