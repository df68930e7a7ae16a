/*
 * Chooses the pack that the top-off offer sells and fills in its price, percentage, coins and
 * product id. A player without purchases whose account is old enough gets a fixed first-purchase
 * pack; others get a store pack chosen by their largest purchase, with a raised percentage. The
 * showings counted in kShowings carry over between calls and move the choice to cheaper packs
 * until resetShowCount clears them.
 */
#include "src/Model/TopOffPack.h"

#include <algorithm>

#include "src/App.h"
#include "src/Model/RepeatCounter.h"
#include "src/Model/User.h"
#include "src/SlotsCommon.h"

namespace valtoria {
namespace {

constexpr RepeatCounter kShowings{"TOP_OFF_SHOW_INDEX", "TOP_OFF_SHOW_COUNT"};

/// A player who has bought nothing for this long is offered a first-purchase pack.
constexpr std::chrono::days kHoldOut{3};
constexpr int kHoldOutPack = 3;
constexpr int kHoldOutPercent = 500;

constexpr int kCheapestPack = kStorePacks;
constexpr int kShowingsPerStep = 5;
constexpr int kLadderSteps = 2;
constexpr int kLeastPercent = 100;

// Pack numbers rise as prices fall. A count of 12 showings adds 12 / 5 = 2 places, though never
// past kCheapestPack. A player already at the cheapest pack gets one of the last two at random,
// without touching the counter.
int chooseStorePack(double maxPurchase) {
    // No band holds more than the dearest pack's price.
    const int pack = std::max(kovi::getPriceIndex(std::max(maxPurchase, STORE_PRICE(kCheapestPack))), 1);
    if (pack == kCheapestPack) return director().random().between(kCheapestPack - 1, kCheapestPack);
    return static_cast<int>(
        std::clamp<std::int64_t>(pack + kShowings.count(pack) / kShowingsPerStep, pack, kCheapestPack));
}

// Moves two places towards the front of the ratio table, whose call operator counts from 1: place
// 4 gives place 2, and places 1 to 3 give place 1. A percentage not in the table gets place 1 as
// it is.
int raisedPercent(int salePercent) {
    const auto rung = std::ranges::find(STORE_SALE_RATIO, salePercent);
    if (rung == STORE_SALE_RATIO.end()) return STORE_SALE_RATIO(1);
    const int position = static_cast<int>(rung - STORE_SALE_RATIO.begin()) + 1;
    return std::max(STORE_SALE_RATIO(std::max(position - kLadderSteps, 1)), kLeastPercent);
}

}  // namespace

TopOffPack TopOffPack::next() {
    const User& user = User::getInstance();
    const auto now = director().wallTime();
    // An unknown registration time counts as now, which makes the age 0, so such a player does not
    // qualify.
    if (user.max_purchase == 0 && now - user.registerTime.value_or(now) >= kHoldOut) {
        const Coins coins = FIRST_PURCHASE_COINS(kHoldOutPack);
        return {FIRST_PURCHASE_PRICE(kHoldOutPack), kHoldOutPercent, coins,
                productId(PURCHASE_ITEM_PREFIX(), coins, FIRST_PURCHASE_PRICE_STR(kHoldOutPack))};
    }
    const int index = chooseStorePack(user.max_purchase);
    const StorePack pack =
        storePack(PURCHASE_ITEM_PREFIX(), index, user.vip_level, raisedPercent(user.salePercent(index)));
    return {pack.price, pack.ratio, pack.coins, pack.item};
}

void TopOffPack::resetShowCount() {
    kShowings.reset();
}

}  // namespace valtoria
