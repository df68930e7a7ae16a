#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "native/services/ServiceCallback.h"
#include "src/Common/Field.h"
#include "src/plugins/StoreWrapper.h"

namespace native {
class EasygoBridge;
}

namespace valtoria {

/// The Windows Phone 8 payment service. Its trades go to the game server by a command of their own, and the service
/// keeps each one until it has had a verdict.
class Adeasygo final : public StoreWrapper {
public:
    /// Hears the verdict's status and the trade number, or the code and message of a payment that failed.
    using Done = native::ServiceCallback;
    /// The ways of paying that the service knows. It asks the player itself, so the game sends none of them.
    enum class PayType : std::uint8_t { Alipay = 0, Paypal = 3, Paymentwall = 5 };

    static Adeasygo& getInstance();
    Adeasygo();

    /// Each defaults to its setting.
    void setKey(const std::optional<std::string>& key = {}, const std::optional<std::string>& secret = {});

    void buy(const std::string& productId, const std::string& prefix) override;
    void buy(const std::string& productId, const std::string& prefix, Done onDone);
    /// For a caller that knows how the player means to pay; the order is the same.
    void buy(const std::string& productId, PayType payType, Done onDone);
    /// There is nothing to consume: a trade is closed by its verdict.
    void oncmd(const PurchaseVerifyReply&) override {}
    void reportUnconsumed() override;

    void sendToVerify(const Json& trades);
    void getUnSyncTrade(native::ServiceCallback callback);

private:
    struct Verdict;

    void onPaid(const Json& trades, const Done& onDone);
    void onVerdict(const Verdict& verdict);

    native::EasygoBridge* service_;
    /// Who waits for a verdict, by trade number.
    std::map<std::string, Done> buying_;
    bool askingForTrades_ = false;
};

}  // namespace valtoria
