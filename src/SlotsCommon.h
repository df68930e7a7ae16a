#pragma once

#include <string>

#include "src/config/Economy.h"

namespace valtoria {

/// What every product id begins with: the edition's package and a dot.
std::string PURCHASE_ITEM_PREFIX();

namespace kovi {

/// The store's packs at the player's VIP level and sale percents as they are now.
Numbered<StorePack, kStorePacks> getStoreItems();

}  // namespace kovi
}  // namespace valtoria
