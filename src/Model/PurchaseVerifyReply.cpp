#include "src/Model/PurchaseVerifyReply.h"

#include "src/Common/Field.h"

namespace valtoria {

void read(const Field& field, PurchaseVerifyReply& reply) {
    field["status"].into(reply.status);
    reply.productId = field["productId"].valueOr<std::string>("");
    reply.buy_coins = field["buy_coins"].valueOr<Coins>(0);
    field.into(reply.vip);
    field["last_purchase"].into(reply.last_purchase);
    // An event reward that cannot be read costs only itself: the coins of the purchase are still credited.
    if (!readOrLog("event", [&] { field["event"].into(reply.event); })) reply.event.reset();
    reply.receiptId = field["receiptId"].valueOr<std::string>("");
    reply.amazon_userid = field["amazon_userid"].valueOr<std::string>("");
    field["special_base_bonus"].into(reply.special_base_bonus);
    field["special_early_bird_bonus"].into(reply.special_early_bird_bonus);
    field["vip_multiplier"].into(reply.vip_multiplier);
    field["special_mega_multiple"].into(reply.special_mega_multiple);
    reply.reminder = field["reminder"].isSet();
}

}  // namespace valtoria
