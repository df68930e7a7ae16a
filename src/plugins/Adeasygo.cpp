/*
 * Sells goods through the payment service and has the game server verify the trades. A successful
 * payment answers with a list of trades; the buyer's callback is filed under their numbers, and
 * the list goes to the server with the service's DUID. The verdicts that come back close the
 * trades at the service, reach PurchaseControl and run the waiting callbacks. Trades left
 * unverified are asked for at construction and take the same road, with no callback waiting.
 * Without a service nothing is bought or sent.
 */
#include "src/plugins/Adeasygo.h"

#include <nlohmann/json.hpp>

#include "native/Platform.h"
#include "native/services/EasygoBridge.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/PurchaseVerifyReply.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/plugins/ServiceAnswer.h"

namespace valtoria {
namespace {

constexpr std::string_view QELT_ADEASYGO_VERIFY = "qelt_cmd_adeasygo_verify";

std::string goodsId() {
    return app().config().setting("easygoGoodsId");
}

struct Trade {
    std::string trade_no;
    std::string goods_id;
};

void read(const Field& field, Trade& trade) {
    field["trade_no"].into(trade.trade_no);
    field["goods_id"].into(trade.goods_id);
}

}  // namespace

/// A trade that was credited just now also carries what the verdict on any other store's receipt does.
struct Adeasygo::Verdict {
    std::string trade_no;
    PurchaseVerifyReply purchase;

    friend void read(const Field& field, Verdict& verdict) {
        field["trade_no"].into(verdict.trade_no);
        // The purchase's fields lie beside trade_no in the same object, so that object is read
        // again as a whole.
        field.into(verdict.purchase);
    }
};

Adeasygo& Adeasygo::getInstance() {
    return app().instance<Adeasygo>();
}

Adeasygo::Adeasygo() : service_(app().platform().services.easygo) {
    kovi::qelt().registerCmd<std::vector<Verdict>>(QELT_ADEASYGO_VERIFY, *this, [this](const auto& verdicts) {
        for (const Verdict& verdict : verdicts) onVerdict(verdict);
    });
    // The key goes in before the service is asked for its trades, and the verdict handler is
    // already registered by then.
    setKey();
    reportUnconsumed();
}

void Adeasygo::setKey(const std::optional<std::string>& key, const std::optional<std::string>& secret) {
    if (!service_) return;
    const Config& config = app().config();
    // Only a missing argument falls back to the setting; an empty string counts as given.
    service_->easygoSetKey(key.value_or(config.setting("easygoKey")), secret.value_or(config.setting("easygoSecret")));
}

void Adeasygo::buy(const std::string& productId, const std::string& prefix) {
    buy(productId, prefix, {});
}

void Adeasygo::buy(const std::string& productId, const std::string& prefix, Done onDone) {
    if (!service_) return;
    // Everything is sold as the service's one article; the other members come back in the trade, for the game server.
    const Json order{{"gid", goodsId()},
                     {"product_id", productId},
                     {"developerPayload", prefix + User::getInstance().user_id.value_or("")}};
    service_->easygoPay(order.dump(), bound(*this, [this, onDone](int code, const std::string& message) {
                            if (code == 0) {
                                plugins::readAnswer("paid trades", message,
                                                    [&](const Json& trades) { onPaid(trades, onDone); });
                            } else if (onDone) {
                                onDone(code, message);
                            }
                        }));
}

void Adeasygo::buy(const std::string& productId, PayType, Done onDone) {
    buy(productId, "", std::move(onDone));
}

void Adeasygo::onPaid(const Json& trades, const Done& onDone) {
    // If T1 carries the game's goods id and T2 another, the callback waits for T1 alone, yet both
    // go to the server. Filing comes before sending, so that a verdict finds its callback.
    for (const Trade& trade : Field(trades).as<std::vector<Trade>>()) {
        if (onDone && trade.goods_id == goodsId()) buying_[trade.trade_no] = onDone;
    }
    sendToVerify(trades);
}

void Adeasygo::reportUnconsumed() {
    // A second call returns at once while a query is out. The answer clears the flag before its
    // code is looked at, so a failed query can be repeated.
    if (std::exchange(askingForTrades_, true)) return;
    getUnSyncTrade(bound(*this, [this](int code, const std::string& message) {
        askingForTrades_ = false;
        if (code != 0) return;
        plugins::readAnswer("unverified trades", message, [this](const Json& trades) {
            if (!Field(trades).as<std::vector<Trade>>().empty()) sendToVerify(trades);
        });
    }));
}

void Adeasygo::getUnSyncTrade(native::ServiceCallback callback) {
    if (service_) service_->easygoGetUnSyncTrade(std::move(callback));
}

void Adeasygo::sendToVerify(const Json& trades) {
    if (service_) kovi::qelt().send(QELT_ADEASYGO_VERIFY, Json::array({trades, service_->easygoDUID()}));
}

void Adeasygo::onVerdict(const Verdict& verdict) {
    if (service_) service_->easygoSyncTrade(verdict.trade_no);
    // Verified but without a product id means credited earlier: PurchaseControl is not told again,
    // though a waiting callback still runs. A verdict that is not verified is passed on even
    // without a product id.
    const bool creditedBefore = verdict.purchase.isVerified() && verdict.purchase.productId.empty();
    if (!creditedBefore) PurchaseControl::getInstance().oncmd(verdict.purchase);
    // Extracting removes the entry before the call, so a callback runs once per trade number.
    // Trades found by reportUnconsumed may have no entry and end here.
    if (auto waiting = buying_.extract(verdict.trade_no)) waiting.mapped()(verdict.purchase.status, verdict.trade_no);
}

}  // namespace valtoria
