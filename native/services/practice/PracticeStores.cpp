/*
 * Three stores that sell in the same steps: build the whole receipt, hand it to the till, and
 * report once the player has answered. What was paid stays open in the till until the game settles
 * it, and the open receipts can be asked for again. The stores differ in the receipt's members, in
 * the member a receipt is settled by, and in whether a listener or a callback hears the result.
 */
#include "native/services/practice/PracticeStores.h"

#include <nlohmann/json.hpp>

#include "native/JsonText.h"
#include "native/services/practice/Backstage.h"
#include "native/storage/MemoryStorage.h"

namespace native {
namespace {

using nlohmann::json;

constexpr std::size_t kCustomerDigits = 16;
constexpr int kTradesFollow = 0;
constexpr int kBadOrder = 1;
constexpr int kOrderCancelled = 2;

}  // namespace

PracticeBilling::PracticeBilling(Backstage& backstage) : backstage_(backstage), till_(backstage, "billing_purchases") {}

void PracticeBilling::payForProduct(const Parameters& product) {
    const auto productId = lookUp(product, "IAPId");
    // Both failures return before an order id is drawn. If the configuration and the product are
    // both missing, the configuration is reported.
    if (!configured_) return backstage_.reply(listener_, kFailed, "the store is not configured");
    if (!productId) return backstage_.reply(listener_, kFailed, "no product was named");

    // The id is drawn before the player is asked, so the till and the report carry the same one; a
    // cancelled sale uses up an id too.
    const json purchase = {{"orderId", backstage_.newOrderId()},
                           {"productId", *productId},
                           {"developerPayload", lookUp(product, "IAPSecKey").value_or("")}};
    till_.sell(*productId, purchase, [this, purchase](bool paid) {
        if (!paid) return backstage_.reply(listener_, kCancelled, "cancelled");
        reportPaid(purchase);
    });
}

void PracticeBilling::consume(const std::string& productId) {
    // Settles by product and not by order id, so the name here must match the member written in
    // `payForProduct`.
    till_.settle("productId", productId);
}

void PracticeBilling::reportUnconsumed() {
    // Open purchases are reported in the same form as a fresh sale, with `kPaid`; the listener has
    // to tell repeats by `orderId`.
    for (const json& purchase : till_.open()) reportPaid(purchase);
}

void PracticeBilling::reportPaid(const json& purchase) {
    backstage_.reply(listener_, kPaid, toText({{"data", purchase}, {"platform", "google"}, {"signature", ""}}));
}

PracticeAmazon::PracticeAmazon(Backstage& backstage) : backstage_(backstage), till_(backstage, "amazon_purchases") {}

void PracticeAmazon::purchase(const std::string& sku, Callback callback) {
    // `success` is part of the stored receipt, so `reportUnconsumed` can send it unchanged.
    const json purchase = {
        {"success", 1}, {"sku", sku}, {"receiptId", backstage_.newOrderId()}, {"amazon_userid", userId()}};
    till_.sell(sku, purchase, [this, sku, purchase, callback = std::move(callback)](bool paid) {
        // A cancelled purchase has no `receiptId`, only `success` 0 and the `sku`.
        report(callback, paid ? purchase : json{{"success", 0}, {"sku", sku}});
    });
}

void PracticeAmazon::consume(const std::string& receiptId, const std::string& userId) {
    // A receipt presented under another user's id stays open, without any report.
    if (userId == this->userId()) till_.settle("receiptId", receiptId);
}

void PracticeAmazon::reportUnconsumed(Callback callback) {
    // Calls back once for each open purchase, so with none open the callback is not called.
    for (const json& purchase : till_.open()) report(callback, purchase);
}

std::string PracticeAmazon::userId() const {
    // Must give the same text at every call, because `consume` compares against it.
    return backstage_.identity.derive("amazon", kCustomerDigits);
}

void PracticeAmazon::report(Callback callback, const json& purchase) {
    // This callback takes only a text, so it is posted directly and not through `reply`, which
    // also passes a code.
    if (callback)
        backstage_.mailbox.post([callback = std::move(callback), text = toText(purchase)] { callback(text); });
}

PracticeEasygo::PracticeEasygo(Backstage& backstage) : backstage_(backstage), till_(backstage, "easygo_trades") {}

void PracticeEasygo::easygoPay(const std::string& order, ServiceCallback callback) {
    json trade = fromText(order);
    if (!configured_) return backstage_.reply(callback, kBadOrder, "no key is set");
    // This also catches an order that is not a JSON object.
    if (!trade.contains("gid")) return backstage_.reply(callback, kBadOrder, "the order names no goods");

    // A trade names its goods `goods_id`: the order {"gid": "g1", "n": 2} becomes {"goods_id":
    // "g1", "n": 2} plus a `trade_no`.
    trade["goods_id"] = trade["gid"];
    trade.erase("gid");
    trade["trade_no"] = backstage_.newOrderId();
    // An order may name a `product_id` apart from its goods; if it doesn't, the goods id is what
    // the till sells.
    const std::string productId = textAt(trade, trade.contains("product_id") ? "product_id" : "goods_id");
    // One trade is still wrapped in a list, so the caller reads this reply just as it reads that
    // of `easygoGetUnSyncTrade`.
    till_.sell(productId, trade, [this, trades = toText(json::array({trade})), callback](bool paid) {
        if (!paid) return backstage_.reply(callback, kOrderCancelled, "cancelled");
        backstage_.reply(callback, kTradesFollow, trades);
    });
}

void PracticeEasygo::easygoGetUnSyncTrade(ServiceCallback callback) {
    backstage_.reply(std::move(callback), kTradesFollow, toText(till_.open()));
}

void PracticeEasygo::easygoSyncTrade(const std::string& tradeNo) {
    till_.settle("trade_no", tradeNo);
}

std::string PracticeEasygo::easygoDUID() {
    return backstage_.identity.derive("easygo", kCustomerDigits);
}

}  // namespace native
