#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/config/Coins.h"

namespace valtoria {

class Field;

enum class GiftType { coin = 1, freespin };

/// What the protocol calls it.
std::string_view nameOf(GiftType type);

struct GiftRecord {
    std::int64_t giftid = 0;
    /// Of the sender.
    std::string facebook_id;
    GiftType type = GiftType::coin;
    /// Coins or free spins.
    Coins count = 0;
};

/// Shared by the controller and the dialog, which keeps the list it opened with when a newer one arrives.
using GiftList = std::shared_ptr<std::vector<GiftRecord>>;

/// An absent field changes nothing.
struct GiftListReply {
    std::optional<std::vector<std::string>> sent_gift_list;
    std::optional<std::vector<GiftRecord>> gift_list;
    std::optional<int> gift_chance_today;
    std::optional<Coins> coins;
};

/// Leaves out the gifts of a type that this version does not know.
void read(const Field& field, GiftListReply& reply);

}  // namespace valtoria
