/*
 * Declares three stores, each with a `Till` of its own. Sales go through the till and stay there
 * until they are consumed or synced. Two of the stores refuse to sell before they are configured,
 * and each store keeps a reference to the backstage, which must outlive it.
 */
#pragma once

#include "native/services/AmazonIapManager.h"
#include "native/services/BillingPlugin.h"
#include "native/services/EasygoBridge.h"
#include "native/services/practice/Till.h"

// One till behind three counters; docs/services.md has their receipts. Keys are for real stores, and not looked at.

namespace native {

// Reports everything through one listener, which should be set before the first call, as results
// without one are dropped.
class PracticeBilling final : public BillingPlugin {
public:
    explicit PracticeBilling(Backstage& backstage);

    void setListener(ServiceCallback listener) override { listener_ = std::move(listener); }
    // Only the presence of the entry counts. A later call without it makes the store unconfigured
    // again.
    void configDeveloperInfo(const Parameters& info) override { configured_ = info.contains("GooglePlayAppKey"); }
    /// Fails until the module is configured.
    void payForProduct(const Parameters& product) override;
    void consume(const std::string& productId) override;
    void reportUnconsumed() override;

private:
    void reportPaid(const nlohmann::json& purchase);

    Backstage& backstage_;
    Till till_;
    ServiceCallback listener_;
    bool configured_ = false;
};

// Needs no configuration and keeps no listener: results go to the callback given with the call.
class PracticeAmazon final : public AmazonIapManager {
public:
    explicit PracticeAmazon(Backstage& backstage);

    void purchase(const std::string& sku, Callback callback) override;
    void consume(const std::string& receiptId, const std::string& userId) override;
    void reportUnconsumed(Callback callback) override;

private:
    // The customer's id, written into receipts and checked by `consume`.
    std::string userId() const;
    void report(Callback callback, const nlohmann::json& purchase);

    Backstage& backstage_;
    Till till_;
};

class PracticeEasygo final : public EasygoBridge {
public:
    explicit PracticeEasygo(Backstage& backstage);

    // Whatever the pair holds, the store is configured from here on.
    void easygoSetKey(const std::string&, const std::string&) override { configured_ = true; }
    /// Fails until a key is set.
    void easygoPay(const std::string& order, ServiceCallback callback) override;
    // Works without a key, unlike `easygoPay`.
    void easygoGetUnSyncTrade(ServiceCallback callback) override;
    void easygoSyncTrade(const std::string& tradeNo) override;
    std::string easygoDUID() override;

private:
    Backstage& backstage_;
    Till till_;
    bool configured_ = false;
};

}  // namespace native
