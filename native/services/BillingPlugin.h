#pragma once

#include <map>
#include <string>

#include "native/services/ServiceCallback.h"

namespace native {

/// The Android billing module, "IAPGooglePlay".
class BillingPlugin {
public:
    using Parameters = std::map<std::string, std::string>;

    /// The message is a JSON object of details by product id.
    static constexpr int kProductDetails = -1;
    /// The message is the receipt.
    static constexpr int kPaid = 0;
    static constexpr int kFailed = 1;
    static constexpr int kCancelled = 2;

    virtual ~BillingPlugin() = default;

    virtual void setListener(ServiceCallback listener) = 0;
    /// Takes `GooglePlayAppKey`.
    virtual void configDeveloperInfo(const Parameters& info) = 0;
    /// Takes `IAPId`, the product id, and `IAPSecKey`, a payload that comes back in the receipt.
    virtual void payForProduct(const Parameters& product) = 0;
    virtual void consume(const std::string& productId) = 0;
    /// Reports every paid purchase that was never consumed once more, also those of earlier runs.
    virtual void reportUnconsumed() = 0;
};

}  // namespace native
