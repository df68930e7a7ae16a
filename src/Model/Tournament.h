#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "src/Common/Field.h"
#include "src/config/Coins.h"

namespace valtoria {

/// A time left as the server reported it, which runs down by the device's clock from the moment it was read.
struct TimeLeft {
    std::chrono::seconds reported{};
    std::chrono::seconds startTime{};

    /// Below 0 once it is past.
    std::chrono::seconds now() const;
    bool isUp() const { return now() <= std::chrono::seconds::zero(); }
};

/// A running tournament in the lobby's list.
struct TournamentEntry {
    std::int64_t tournament_id = 0;
    int theme_id = 0;
    Coins bet = 0;
    int max_lines = 0;
    std::chrono::seconds tournament_time{};
    TimeLeft tournament_time_left;
    int tournament_user_count = 0;
    Coins tournament_coins_pool = 0;
    int need_level = 0;
};

struct TournamentHistoryEntry {
    int theme_id = 0;
    Coins tournament_coins = 0;
    int tournament_rank = 0;
    /// Begins with the date as year-month-day.
    std::string tournament_start_ts;
};

using TournamentList = std::vector<TournamentEntry>;
using TournamentHistory = std::vector<TournamentHistoryEntry>;

struct TournamentUser {
    std::string user_id;
    /// Empty for a guest.
    std::string facebook_id;
    int tournament_stars = 0;
    int tournament_rank = 0;
};

/// The standing of the tournament that is being played.
struct TournamentStatus {
    TimeLeft tournament_time_left;
    Coins tournament_coins_pool = 0;
    std::vector<TournamentUser> tournament_users;
    /// One for each band of places.
    std::vector<Coins> tournament_prize;
};

/// The stars that one spin earns, by source.
struct TournamentSpinStars {
    /// All star symbols together.
    std::optional<int> diamond_star;
    std::optional<int> free_spins;
    std::optional<int> bonus_game;
    std::optional<int> big_win;
    std::optional<int> fiveofakind;
    std::optional<int> mega_win;
};

void read(const Field& field, TimeLeft& time);
void read(const Field& field, TournamentEntry& entry);
void read(const Field& field, TournamentHistoryEntry& entry);
void read(const Field& field, TournamentUser& user);
void read(const Field& field, TournamentStatus& status);
void read(const Field& field, TournamentSpinStars& stars);

}  // namespace valtoria
