#include "server/tournaments/Tournament.h"

#include <cmath>

#include "server/Random.h"

namespace server {
namespace {

struct Band {
    int lastPlace;
    int thousandthsOfPool;
};
constexpr std::array<Band, Tournament::kBands> kLadder{
    {{1, 200}, {2, 120}, {3, 80}, {5, 50}, {10, 30}, {20, 12}, {40, 5}, {70, 3}, {100, 1}}};

constexpr int kFewestRivals = 24;
constexpr int kMostRivals = 80;
/// Stars a minute. Most rivals are far slower, and a player who keeps spinning is among the leaders.
constexpr double kBestPace = 36;
/// So much of a tournament has passed when the last rival joins.
constexpr double kLatestJoin = 0.7;
/// The first rivals are the practice network's computer friends, who have pictures.
constexpr int kFirstFriendId = 9001;
constexpr int kFriends = 12;

/// Appends the rivals who have joined when the share `progress` of the time has passed.
void addRivals(const Tournament& tournament, double progress, std::vector<Contender>& all) {
    Random random(tournament.seed);
    const double minutes = static_cast<double>(tournament.length().count()) / 60;
    const int rivals = random.between(kFewestRivals, kMostRivals);
    for (int rival = 0; rival < rivals; ++rival) {
        const bool isFriend = rival < kFriends;
        const double lateness = kLatestJoin * std::pow(random.unit(), 2);
        const double joins = isFriend ? 0 : lateness;
        const double pace = kBestPace * (0.1 + 0.9 * std::pow(random.unit(), 2));
        // Some start fast and some finish fast, so that places change hands.
        const double curve = 0.7 + 0.6 * random.unit();
        if (progress < joins) continue;
        const double stars = pace * minutes * (1 - joins) * std::pow((progress - joins) / (1 - joins), curve);
        all.push_back({-1 - rival, isFriend ? std::to_string(kFirstFriendId + rival) : "", static_cast<int>(stars)});
    }
}

}  // namespace

const Entrant* Tournament::find(AccountId account) const {
    const auto found = std::ranges::find(entrants, account, &Entrant::account);
    return found == entrants.end() ? nullptr : &*found;
}

std::vector<Contender> Tournament::standing(Time now) const {
    std::vector<Contender> all;
    addRivals(*this, std::clamp(std::chrono::duration<double>(now - start) / length(), 0.0, 1.0), all);
    for (const Entrant& entrant : entrants) all.push_back({entrant.account, entrant.socialId, entrant.stars});
    std::ranges::stable_sort(all, std::greater{}, &Contender::stars);
    return all;
}

Coins Tournament::pool(std::size_t players) const {
    // The house adds one total bet a minute for each player.
    return bet * lines * static_cast<Coins>(players) * length().count() / 60;
}

std::array<Coins, Tournament::kBands> Tournament::prizes(std::size_t players) const {
    std::array<Coins, kBands> amounts{};
    std::ranges::transform(kLadder, amounts.begin(),
                           [&](const Band& band) { return pool(players) * band.thousandthsOfPool / 1000; });
    return amounts;
}

Coins Tournament::prize(int rank, std::size_t players) const {
    const auto band = std::ranges::lower_bound(kLadder, rank, {}, &Band::lastPlace);
    return band == kLadder.end() ? 0 : prizes(players).at(band - kLadder.begin());
}

}  // namespace server
