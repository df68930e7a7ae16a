/*
 * Parses ranking replies and holds the fixed table of ranking tabs. A period's read takes the
 * player's own rank and score, then passes the entries to readPlayer, which reads them by
 * position, not by key.
 */
#include "src/Model/Leaderboard.h"

#include <array>

#include "src/Common/Field.h"

namespace valtoria {
namespace {

using Period = LeaderboardCatalog::Period;

constexpr Period kBalancePeriods[]{{"current", "CURRENT"}, {"history", "HISTORY"}};
constexpr Period kDailyPeriods[]{{"today", "TODAY"}, {"yesterday", "YESTERDAY"}, {"total", "ALL TIME"}};
constexpr std::array<LeaderboardCatalog, kLeaderboardTabs> kCatalogs{{
    {GET_LEADERBOARD_COIN, kBalancePeriods},
    {GET_LEADERBOARD_DIAMOND, kDailyPeriods},
    {GET_LEADERBOARD_WIN, kDailyPeriods},
}};

/// The places in a player's entry.
enum Column : std::size_t { kUserId, kScore, kName, kSocialId };

LeaderboardPlayer readPlayer(const Field& field) {
    const std::vector<Field> entry = field.items();
    // Only the id and the score are required, so two places are enough; text gives an empty string
    // for a place beyond the end.
    if (entry.size() <= kScore) field.reject("an id and a score");
    const auto text = [&](Column column) {
        return column < entry.size() ? entry[column].valueOr<std::string>("") : std::string{};
    };
    LeaderboardPlayer player{entry[kUserId].as<std::string>(), entry[kScore].as<Coins>(), text(kName), text(kSocialId)};
    if (player.name.empty()) player.name = "Player" + player.user_id;
    return player;
}

}  // namespace

void read(const Field& field, LeaderboardPeriod& period) {
    period = {.rank = field["rank"].valueOr<std::int64_t>(0), .score = field["score"].valueOr<Coins>(0), .players = {}};
    period.players = readEach<LeaderboardPlayer>(field["players"], readPlayer);
}

const LeaderboardCatalog& leaderboardCatalog(int tab) {
    // Tab 1 is index 0. A tab outside 1 to 3, such as 0 or 4, makes at() throw std::out_of_range.
    return kCatalogs.at(tab - 1);
}

}  // namespace valtoria
