#pragma once

#include "src/plugins/StoreWrapper.h"

namespace native {
class AmazonIapManager;
}

namespace valtoria {

class AmazonIAP final : public StoreWrapper {
public:
    static AmazonIAP& getInstance();
    AmazonIAP();

    void buy(const std::string& sku, const std::string& prefix) override;
    void oncmd(const PurchaseVerifyReply& reply) override;
    void reportUnconsumed() override;

    /// Takes the store's report of a purchase, and passes a paid one on as a receipt.
    void paymentCallback(const std::string& message);

private:
    native::AmazonIapManager* manager_;
};

}  // namespace valtoria
