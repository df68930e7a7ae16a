/*
 * Parses gift messages and ties gift types to their protocol names. The reply's read fills its
 * fields one by one and hands the gift list to readGifts, which drops entries whose type typeNamed
 * cannot match.
 */
#include "src/Model/GiftRecord.h"

#include "src/Common/Field.h"

namespace valtoria {
namespace {

std::optional<GiftType> typeNamed(std::string_view name) {
    // Searching through nameOf keeps one spelling for both directions. A type missing from this
    // list would have its gifts dropped.
    for (const GiftType type : {GiftType::coin, GiftType::freespin}) {
        if (nameOf(type) == name) return type;
    }
    return std::nullopt;
}

/// None for a gift of a kind that this game does not know.
std::optional<GiftRecord> readGift(const Field& gift) {
    const auto type = typeNamed(gift["type"].valueOr<std::string>(""));
    if (!type) return std::nullopt;
    return GiftRecord{.giftid = gift["giftid"].as<std::int64_t>(),
                      .facebook_id = gift["facebook_id"].as<std::string>(),
                      .type = *type,
                      .count = gift["count"].as<Coins>()};
}

std::vector<GiftRecord> readGifts(const Field& list) {
    std::vector<GiftRecord> gifts;
    // An unknown type comes back as an empty optional, not as an error, so the empty ones are
    // filtered out here.
    for (const auto& gift : readEach<std::optional<GiftRecord>>(list, readGift)) {
        if (gift) gifts.push_back(*gift);
    }
    return gifts;
}

}  // namespace

std::string_view nameOf(GiftType type) {
    return type == GiftType::coin ? "coin" : "freespin";
}

void read(const Field& field, GiftListReply& reply) {
    if (field["sent_gift_list"].present()) reply.sent_gift_list = readEach<std::string>(field["sent_gift_list"]);
    if (const Field list = field["gift_list"]; list.present()) reply.gift_list = readGifts(list);
    field["gift_chance_today"].into(reply.gift_chance_today);
    field["coins"].into(reply.coins);
}

}  // namespace valtoria
