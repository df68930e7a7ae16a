#pragma once

#include <array>
#include <vector>

#include "server/accounts/Stored.h"

namespace server {

/// A player who has spun in a tournament.
struct Entrant {
    AccountId account = 0;
    std::string socialId;
    int stars = 0;
    Time lastSpin{};
};
SERVER_STORED(Entrant, account, socialId, stars, lastSpin)

/// One line of a tournament's standing. Computer rivals have ids below 0.
struct Contender {
    AccountId id = 0;
    std::string socialId;
    int stars = 0;
};

/// A record of the world, named by its id. Its computer rivals are not stored: they follow from the seed and the time.
struct Tournament {
    static constexpr std::string_view kKey = "tournament";
    static constexpr std::size_t kBands = 9;

    std::int64_t id = 0;
    int machine = 0;
    Coins bet = 0;
    int lines = 0;
    int level = 1;
    Time start{};
    Time end{};
    int seed = 0;
    std::vector<Entrant> entrants;

    std::chrono::seconds length() const { return end - start; }
    std::chrono::seconds timeLeft(Time now) const { return std::max(end - now, std::chrono::seconds{}); }
    /// Null for a player who has not spun.
    const Entrant* find(AccountId account) const;

    /// Everyone who has joined by then, the best first. Of equals the rivals lead, and then whoever entered first.
    std::vector<Contender> standing(Time now) const;

    Coins pool(std::size_t players) const;
    /// What each place of each band gets.
    std::array<Coins, kBands> prizes(std::size_t players) const;
    Coins prize(int rank, std::size_t players) const;
};
SERVER_STORED(Tournament, id, machine, bet, lines, level, start, end, seed, entrants)

}  // namespace server
