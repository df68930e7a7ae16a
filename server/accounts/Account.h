#pragma once

#include <algorithm>

#include "server/accounts/Stored.h"
#include "src/config/Economy.h"

namespace server {

inline constexpr AccountId kNoAccount = -1;

/// The VIP level that so many points give.
inline int vipLevelOf(std::int64_t points) {
    const auto reached = [points](std::int64_t threshold) { return threshold <= points; };
    return static_cast<int>(std::ranges::count_if(valtoria::VIP_POINTS_THRESHOLD, reached));
}

/// A player. Coins and VIP points are credited by changing them; experience goes through `Play::grantExperience`.
struct Account {
    static constexpr std::string_view kKey = "account";

    Coins coins = valtoria::NEW_USER_DEFAULT_COINS;
    Experience experience = 0;
    int level = 1;
    std::int64_t vipPoints = 0;
    std::string name;
    std::string socialId;  ///< Empty for a guest.
    std::string pushId;
    Time registered{};
    int loginCount = 0;

    int vipLevel() const { return vipLevelOf(vipPoints); }
};
SERVER_STORED(Account, coins, experience, level, vipPoints, name, socialId, pushId, registered, loginCount)

}  // namespace server
