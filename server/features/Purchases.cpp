/*
 * Turns store receipts into coins and VIP points. Both commands reduce their input to a `Receipt`
 * and pass it to `settle`, which looks up the product, marks the order as credited, credits the
 * account and tells the other features. Orders are shared by all players, while the purchase
 * history belongs to one account and is reported at login.
 */
#include <cmath>

#include "server/Feature.h"

namespace server {
namespace {

using namespace valtoria;

constexpr int kAccepted = 0;
constexpr int kRefused = 1;
constexpr int kVipPointsPerDollar = 10;
constexpr std::string_view kMegaBonus = "megabonus";

/// What a store says was paid for.
struct Receipt {
    std::string store;
    std::string orderId;
    std::string productId;
    std::string payload;
};

/// One for each order that was ever handed in, by whichever player.
struct Order {
    static constexpr std::string_view kKey = "order";
    bool credited = false;
};
SERVER_STORED(Order, credited)

/// Prices are in dollars.
struct PurchaseHistory {
    static constexpr std::string_view kKey = "purchases";
    // Zero means that nothing has been bought yet; `onLogin` relies on it to tell whether `lastAt`
    // has a meaning.
    double last = 0;
    double largest = 0;
    Time lastAt{};
};
SERVER_STORED(PurchaseHistory, last, largest, lastAt)

/// Every pack at every VIP level and sale percent is a product at all times, because a receipt may arrive long after
/// the offer that it answers, and has been paid for even so.
std::optional<Purchase> findProduct(const std::string& prefix, const Receipt& receipt) {
    const auto purchase = [&](double price, Coins coins) {
        return Purchase{receipt.productId, receipt.payload, price, coins};
    };
    // Carries no price and no coins, so `settle` skips `credit` and leaves the rest to the
    // features that listen for purchases.
    if (receipt.productId == prefix + std::string{kMegaBonus}) return purchase(0, 0);
    for (int offer = 1; offer <= kFirstPurchaseOffers; ++offer) {
        const Coins coins = FIRST_PURCHASE_COINS(offer);
        if (receipt.productId == productId(prefix, coins, FIRST_PURCHASE_PRICE_STR(offer))) {
            return purchase(FIRST_PURCHASE_PRICE(offer), coins);
        }
    }
    for (int number = 1; number <= kStorePacks; ++number) {
        // Goes through every VIP level rather than the player's own, so the coins are those the
        // product id was sold with, even if the player's level has changed since.
        for (int vipLevel = 1; vipLevel <= kVipLevels; ++vipLevel) {
            for (const int percent : STORE_SALE_RATIO) {
                const StorePack pack = storePack(prefix, number, vipLevel, percent);
                if (receipt.productId == pack.item) return purchase(pack.price, pack.coins);
            }
        }
    }
    return std::nullopt;
}

std::string textOf(const Json& data, std::string_view key) {
    return findText(data, key).value_or("");
}

/// Verifies the receipts of the three stores, and credits each order once.
class Purchases final : public Feature {
public:
    explicit Purchases(Server& server) : Feature{server} {
        handle("iab_verify", &Purchases::verifyReceipt);
        handle("qelt_cmd_adeasygo_verify", &Purchases::verifyTrades);
    }

    void onLogin(Session& session, Json& reply) override {
        const auto& history = store().read<PurchaseHistory>(session.account);
        reply["last_purchase"] = history.last;
        reply["max_purchase"] = history.largest;
        // The time elapsed since the purchase, not a date.
        reply["last_purchase_time"] = history.last > 0 ? (now() - history.lastAt).count() : 0;
    }

private:
    enum class Outcome { refused, repeated, credited };

    void verifyReceipt(Session& session, const Json& text) {
        // The argument is text that itself holds JSON. With exceptions turned off, malformed text
        // gives a discarded value, which is not an object, so `data` becomes null instead of the
        // parse throwing.
        const Json envelope = Json::parse(text.get<std::string>(), nullptr, false);
        const Json data = envelope.is_object() ? envelope.value("data", Json{}) : Json{};
        const std::string storeName = textOf(envelope, "platform");
        const bool amazon = storeName == "amazon";
        // Every platform other than "amazon" is treated as "google". The order id comes from a
        // different field for each.
        const Receipt receipt{amazon ? "amazon" : "google", textOf(data, amazon ? "receiptId" : "orderId"),
                              textOf(data, "productId"), textOf(data, "developerPayload")};

        Json verdict = Json::object();
        // A repeated order still has the accepted status, but reports zero coins, as nothing was
        // added this time.
        if (settle(session, receipt, verdict) == Outcome::repeated) {
            verdict.update({{"productId", receipt.productId}, {"buy_coins", 0}});
        }
        if (amazon) verdict.update({{"receiptId", receipt.orderId}, {"amazon_userid", textOf(data, "amazon_userid")}});
        server().reply(session, "iab_verify", std::move(verdict));
    }

    void verifyTrades(Session& session, const Json& data) {
        Json verdicts = Json::array();
        // The trades are the first element of the arguments. Verdicts keep their order and carry
        // the trade number, so one refused trade does not hold up the others.
        for (const Json& trade : data.at(0)) {
            const Receipt receipt{"easygo", requireText(trade, "trade_no"),
                                  findText(trade, "product_id").value_or(textOf(trade, "goods_id")),
                                  textOf(trade, "developerPayload")};
            Json verdict{{"trade_no", receipt.orderId}};
            settle(session, receipt, verdict);
            verdicts.push_back(std::move(verdict));
        }
        server().reply(session, "qelt_cmd_adeasygo_verify", std::move(verdicts));
    }

    /// Writes the status into `verdict`, and what was credited if anything was.
    Outcome settle(Session& session, const Receipt& receipt, Json& verdict) {
        const auto purchase = findProduct(session.package + ".", receipt);
        const bool valid = purchase && !receipt.orderId.empty();
        verdict["status"] = valid ? kAccepted : kRefused;
        if (!valid) return Outcome::refused;
        // The store's name is part of the key, since two stores could use the same order id. The
        // record lies in the world store, so an order handed in by one player counts as repeated
        // for another.
        auto& order = store().edit<Order>(kWorld, receipt.store + "/" + receipt.orderId);
        // Sets the mark and reads its former value in one step, before anything is credited.
        if (std::exchange(order.credited, true)) return Outcome::repeated;

        verdict["productId"] = purchase->productId;
        if (purchase->coins > 0) credit(session, *purchase, verdict);
        server().notify(&Feature::onPurchase, session, *purchase, verdict);
        return Outcome::credited;
    }

    void credit(const Session& session, const Purchase& purchase, Json& verdict) {
        Account& player = account(session);
        // The price is rounded to whole dollars first: 4.99 becomes 5 and earns 50 points before
        // the multiplier. The multiplier is that of the VIP level held before this purchase, as
        // the points are added afterwards.
        const std::int64_t points =
            std::llround(purchase.price) * kVipPointsPerDollar * VIP_POINTS_MULTIPLIER(player.vipLevel());
        player.coins += purchase.coins;
        player.vipPoints += points;
        auto& history = store().edit<PurchaseHistory>(session.account);
        // The new record is built in full before it is assigned, so `history.largest` on the right
        // is still the old maximum.
        history = {.last = purchase.price, .largest = std::max(history.largest, purchase.price), .lastAt = now()};

        // Read after the points were added, so the client sees a level that this purchase has just
        // raised.
        verdict.update({{"buy_coins", purchase.coins},
                        {"vip_level", player.vipLevel()},
                        {"vip_points", player.vipPoints},
                        {"vip_points_delta", points},
                        {"last_purchase", purchase.price}});
    }
};

}  // namespace

std::unique_ptr<Feature> makePurchases(Server& server) {
    return std::make_unique<Purchases>(server);
}

}  // namespace server
