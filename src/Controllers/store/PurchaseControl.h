#pragma once

#include <string>

#include "src/Common/Prelude.h"

namespace valtoria {

class StoreWrapper;
struct PurchaseVerifyReply;

/// Where every purchase starts, and where the server's verdict on it is applied.
class PurchaseControl : public Tracked {
public:
    static PurchaseControl& getInstance();
    PurchaseControl();

    /// The product id of the extra mega bonus.
    static std::string megaBonusProduct();

    /// Has the store hand in again whatever was paid for and has had no verdict.
    void onLogin();
    /// `onPaid` replaces that of an earlier purchase.
    void buy(const std::string& productId, Callback onPaid = {}, const std::string& payloadPrefix = {});
    /// The store's report: code 0 with the receipt of a paid purchase.
    void paymentCallback(int code, const std::string& receipt);
    void oncmd(const PurchaseVerifyReply& reply);

private:
    StoreWrapper* iap_;
    Callback callback_;
};

}  // namespace valtoria
