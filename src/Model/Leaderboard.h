#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/config/Coins.h"

namespace valtoria {

class Field;

struct LeaderboardPlayer {
    std::string user_id;
    Coins score = 0;
    /// Made up from the id for a player who has none.
    std::string name;
    /// Empty for a guest.
    std::string facebook_id;
};

struct LeaderboardPeriod {
    /// The player's own.
    std::int64_t rank = 0;
    Coins score = 0;
    /// Best first.
    std::vector<LeaderboardPlayer> players;
};

/// An absent period is an empty one, and an entry without a readable id and score is left out.
void read(const Field& field, LeaderboardPeriod& period);

/// One of the three rankings.
struct LeaderboardCatalog {
    struct Period {
        std::string_view key;
        std::string_view label;
    };

    std::string_view command;
    std::span<const Period> periods;
};

inline constexpr std::string_view GET_LEADERBOARD_COIN = "get_lb_coin";
inline constexpr std::string_view GET_LEADERBOARD_DIAMOND = "get_lb_diamond";
inline constexpr std::string_view GET_LEADERBOARD_WIN = "get_lb_win";

inline constexpr int kCoinTab = 1;
inline constexpr int kLeaderboardTabs = 3;

/// Tabs count from 1.
const LeaderboardCatalog& leaderboardCatalog(int tab);

}  // namespace valtoria
