/*
 * Buys through Amazon's store manager and turns its reports into the receipt form that
 * PurchaseControl takes. New purchases and unconsumed ones come back through the same callback,
 * and the later verdict consumes the receipt. Without a manager the store calls do nothing.
 */
#include "src/plugins/AmazonIAP.h"

#include <nlohmann/json.hpp>

#include "native/Platform.h"
#include "native/services/AmazonIapManager.h"
#include "src/App.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/PurchaseVerifyReply.h"
#include "src/Utils/Log.h"
#include "src/plugins/ServiceAnswer.h"

namespace valtoria {
namespace {

// Takes its own copy to edit. A report {"sku": "gem", "success": 1} becomes data {"productId":
// "gem"} beside the platform and an empty signature; other members stay in data as they came.
std::string receiptOf(Json report) {
    report["productId"] = Field(report)["sku"].as<std::string>();
    report.erase("sku");
    report.erase("success");
    return Json{{"data", std::move(report)}, {"platform", "amazon"}, {"signature", ""}}.dump();
}

}  // namespace

AmazonIAP& AmazonIAP::getInstance() {
    return app().instance<AmazonIAP>();
}

AmazonIAP::AmazonIAP() : manager_(app().platform().services.amazon) {}

void AmazonIAP::buy(const std::string& sku, const std::string& /*prefix*/) {
    if (manager_) manager_->purchase(sku, bound(*this, std::bind_front(&AmazonIAP::paymentCallback, this)));
}

void AmazonIAP::oncmd(const PurchaseVerifyReply& reply) {
    if (manager_) manager_->consume(reply.receiptId, reply.amazon_userid);
}

void AmazonIAP::reportUnconsumed() {
    if (manager_) manager_->reportUnconsumed(bound(*this, std::bind_front(&AmazonIAP::paymentCallback, this)));
}

void AmazonIAP::paymentCallback(const std::string& message) {
    plugins::readAnswer("amazon purchase", message, [](const Json& report) {
        // A report without a success member counts as failed.
        if (Field(report)["success"].valueOr(0) == 1) {
            PurchaseControl::getInstance().paymentCallback(0, receiptOf(report));
        } else {
            log::d("fail to purchase amazon");
        }
    });
}

}  // namespace valtoria
