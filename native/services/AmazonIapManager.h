#pragma once

#include <functional>
#include <string>

namespace native {

/// The bridge to Amazon's in-app purchasing.
class AmazonIapManager {
public:
    /// The report is a JSON object: `success` (1 or 0), `sku`, and for a paid purchase `receiptId` and `amazon_userid`.
    using Callback = std::function<void(const std::string& report)>;

    virtual ~AmazonIapManager() = default;

    virtual void purchase(const std::string& sku, Callback callback) = 0;
    virtual void consume(const std::string& receiptId, const std::string& userId) = 0;
    /// Reports every paid purchase that was never consumed once more, also those of earlier runs.
    virtual void reportUnconsumed(Callback callback) = 0;
};

}  // namespace native
