#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace valtoria {

struct PurchaseVerifyReply;

/// A platform's store, as `PurchaseControl` sees it. No wrapper credits coins: the server decides what a purchase is
/// worth.
class StoreWrapper : public engine::Tracked {
public:
    /// Starts the store's purchase flow. `prefix` goes in front of the receipt's payload, where the store has one.
    virtual void buy(const std::string& productId, const std::string& prefix) = 0;
    /// Consumes a verified purchase, so that the product can be bought again.
    virtual void oncmd(const PurchaseVerifyReply& reply) = 0;
    /// Has the store hand in again what was paid for and never consumed, also in earlier runs.
    virtual void reportUnconsumed() = 0;
};

}  // namespace valtoria
