#pragma once

#include <cstdint>
#include <optional>

namespace valtoria {

class Field;

/// The VIP fields that a login reply, a verified purchase or a theme star may carry among its own.
struct VipRecord {
    std::optional<int> vip_level;
    std::optional<std::int64_t> vip_points;
    std::optional<std::int64_t> vip_points_delta;
};

/// `field` is the carrying record itself.
void read(const Field& field, VipRecord& vip);

}  // namespace valtoria
