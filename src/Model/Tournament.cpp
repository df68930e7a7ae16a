/*
 * Fills the tournament types from fields of the server's replies and runs down their remaining
 * time. The overload for each record reads its fields by name and leaves nested values, such as a
 * time left or a user, to the overload of their own type. A time left keeps the moment it was
 * read, so it can be asked again without a new reply.
 */
#include "src/Model/Tournament.h"

#include "engine/scene/Director.h"

namespace valtoria {

// With 90 seconds reported at clock time 1000, this gives 60 at 1030 and -10 at 1100. It follows
// the wall clock, so setting the device's clock changes the result.
std::chrono::seconds TimeLeft::now() const {
    return reported - (engine::director().wallTime() - startTime);
}

void read(const Field& field, TimeLeft& time) {
    // The countdown starts at reading, not at sending, so a reply has to be read as soon as it
    // arrives.
    time = {std::chrono::seconds(field.as<int>()), engine::director().wallTime()};
}

// Duration, user count, pool and needed level fall back to 0, so an entry without them can still
// be listed.
void read(const Field& field, TournamentEntry& entry) {
    field["tournament_id"].into(entry.tournament_id);
    field["theme_id"].into(entry.theme_id);
    field["bet"].into(entry.bet);
    field["max_lines"].into(entry.max_lines);
    entry.tournament_time = std::chrono::seconds(field["tournament_time"].valueOr(0));
    field["tournament_time_left"].into(entry.tournament_time_left);
    entry.tournament_user_count = field["tournament_user_count"].valueOr(0);
    entry.tournament_coins_pool = field["tournament_coins_pool"].valueOr<Coins>(0);
    entry.need_level = field["need_level"].valueOr(0);
}

void read(const Field& field, TournamentHistoryEntry& entry) {
    field["theme_id"].into(entry.theme_id);
    entry.tournament_coins = field["tournament_coins"].valueOr<Coins>(0);
    field["tournament_rank"].into(entry.tournament_rank);
    entry.tournament_start_ts = field["tournament_start_ts"].valueOr<std::string>({});
}

void read(const Field& field, TournamentUser& user) {
    field["user_id"].into(user.user_id);
    // The fallback is the empty string that marks a guest.
    user.facebook_id = field["facebook_id"].valueOr<std::string>({});
    user.tournament_stars = field["tournament_stars"].valueOr(0);
    field["tournament_rank"].into(user.tournament_rank);
}

void read(const Field& field, TournamentStatus& status) {
    field["tournament_time_left"].into(status.tournament_time_left);
    status.tournament_coins_pool = field["tournament_coins_pool"].valueOr<Coins>(0);
    status.tournament_users = readEach<TournamentUser>(field["tournament_users"]);
    // Each amount belongs to the band at its place, so one that cannot be read leaves the whole ladder out.
    readOrLog("tournament_prize",
              [&] { status.tournament_prize = field["tournament_prize"].valueOr(std::vector<Coins>{}); });
}

void read(const Field& field, TournamentSpinStars& stars) {
    field["diamond_star"].into(stars.diamond_star);
    field["free_spins"].into(stars.free_spins);
    field["bonus_game"].into(stars.bonus_game);
    field["big_win"].into(stars.big_win);
    // The reply's key begins with a digit, which a C++ name cannot, so the member is spelled
    // differently.
    field["5ofakind"].into(stars.fiveofakind);
    field["mega_win"].into(stars.mega_win);
}

}  // namespace valtoria
