#pragma once

#include <optional>
#include <string>

#include "src/Model/EventRecord.h"
#include "src/Model/VipRecord.h"

namespace valtoria {

/// The game server's verdict on a store receipt. Never log it.
struct PurchaseVerifyReply {
    int status = 0;
    std::string productId;
    Coins buy_coins = 0;
    VipRecord vip;
    /// The price paid, in dollars.
    std::optional<double> last_purchase;
    std::optional<EventRecord> event;

    // Amazon only.
    std::string receiptId;
    std::string amazon_userid;

    // The extra mega bonus only.
    std::optional<Coins> special_base_bonus;
    std::optional<Coins> special_early_bird_bonus;
    std::optional<int> vip_multiplier;
    std::optional<int> special_mega_multiple;
    /// The server tells again of a bonus that is still to be collected; this answers no receipt.
    bool reminder = false;

    bool isVerified() const { return status == 0; }
};

void read(const Field& field, PurchaseVerifyReply& reply);

}  // namespace valtoria
