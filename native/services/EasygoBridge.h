#pragma once

#include <string>

#include "native/services/ServiceCallback.h"

namespace native {

/// The Windows Phone 8 payment service. With code 0 a callback's message is a JSON list of trades, each an object with
/// `trade_no`, `goods_id` (the order's `gid`) and the other members of its order.
class EasygoBridge {
public:
    virtual ~EasygoBridge() = default;

    virtual void easygoSetKey(const std::string& key, const std::string& secret) = 0;
    /// The order is a JSON object with at least `gid`.
    virtual void easygoPay(const std::string& order, ServiceCallback callback) = 0;
    /// The paid trades that have had no verdict yet, also those of earlier runs.
    virtual void easygoGetUnSyncTrade(ServiceCallback callback) = 0;
    /// Tells the service that the game server has given its verdict on a trade.
    virtual void easygoSyncTrade(const std::string& tradeNo) = 0;
    virtual std::string easygoDUID() = 0;
};

}  // namespace native
