#pragma once

#include <map>

#include "src/Common/Field.h"
#include "src/plugins/StoreWrapper.h"

namespace native {
class BillingPlugin;
}

namespace valtoria {

class GooglePlay final : public StoreWrapper {
public:
    static GooglePlay& getInstance();
    GooglePlay();

    void buy(const std::string& productId, const std::string& prefix) override;
    void oncmd(const PurchaseVerifyReply& reply) override;
    void reportUnconsumed() override;

    /// What the store has told about its products, as JSON text by product id.
    std::map<std::string, std::string> sku_details;

private:
    void paymentCallback(int code, const std::string& message);
    void takeDetails(const Json& details);

    native::BillingPlugin* billing_;
};

}  // namespace valtoria
