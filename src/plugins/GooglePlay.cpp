/*
 * Drives the billing plugin and passes its events to PurchaseControl. One listener hears
 * everything: product details are kept here as text, and any other code goes on unchanged as a
 * payment result. Once a verdict arrives, oncmd consumes the product.
 */
#include "src/plugins/GooglePlay.h"

#include <nlohmann/json.hpp>

#include "native/Platform.h"
#include "native/services/BillingPlugin.h"
#include "src/App.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/PurchaseVerifyReply.h"
#include "src/Model/User.h"
#include "src/plugins/ServiceAnswer.h"

namespace valtoria {

GooglePlay& GooglePlay::getInstance() {
    return app().instance<GooglePlay>();
}

GooglePlay::GooglePlay() : billing_(app().platform().services.billing) {
    if (!billing_) return;
    billing_->setListener(
        bound(*this, [this](int code, const std::string& message) { paymentCallback(code, message); }));
    // The module needs no key, because it is the game server that verifies receipts.
    billing_->configDeveloperInfo({{"GooglePlayAppKey", ""}});
}

void GooglePlay::buy(const std::string& productId, const std::string& prefix) {
    if (!billing_) return;
    // The player's id travels behind the prefix in the order; with no id known, the prefix goes
    // alone.
    billing_->payForProduct({{"IAPSecKey", prefix + User::getInstance().user_id.value_or("")}, {"IAPId", productId}});
}

void GooglePlay::oncmd(const PurchaseVerifyReply& reply) {
    if (billing_) billing_->consume(reply.productId);
}

void GooglePlay::reportUnconsumed() {
    if (billing_) billing_->reportUnconsumed();
}

void GooglePlay::paymentCallback(int code, const std::string& message) {
    if (code == native::BillingPlugin::kProductDetails) {
        plugins::readAnswer("product details", message, [this](const Json& details) { takeDetails(details); });
    } else {
        PurchaseControl::getInstance().paymentCallback(code, message);
    }
}

void GooglePlay::takeDetails(const Json& details) {
    // Only an object has product ids as keys; the items of an array would be filed under "0", "1"
    // and so on.
    if (!details.is_object()) Field(details).reject("an object");
    // New details replace those of the same product and leave the others in place.
    for (const auto& [productId, detail] : details.items()) sku_details[productId] = detail.dump();
}

}  // namespace valtoria
