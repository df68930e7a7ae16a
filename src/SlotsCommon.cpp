/*
 * Builds the store's packs for the current player, passing the running edition's prefix for the
 * product ids along with each pack's number.
 */
#include "src/SlotsCommon.h"

#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Model/User.h"

namespace valtoria {

std::string PURCHASE_ITEM_PREFIX() {
    return app().config().package + ".";
}

Numbered<StorePack, kStorePacks> kovi::getStoreItems() {
    const User& user = User::getInstance();
    Numbered<StorePack, kStorePacks> items;
    for (int pack = 1; pack <= kStorePacks; ++pack) {
        // Packs count from 1, the array from 0.
        items.entries[pack - 1] = storePack(PURCHASE_ITEM_PREFIX(), pack, user.vip_level, user.salePercent(pack));
    }
    return items;
}

}  // namespace valtoria
