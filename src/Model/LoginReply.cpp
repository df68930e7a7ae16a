/*
 * Parses the login reply in stages. The credential and the relogin flag come first, and a set flag
 * ends the reading there. Otherwise readPlayer takes the account and checks its ranges, readOffers
 * takes the sale and purchase fields, and the tournament and event lists follow.
 */
#include "src/Model/LoginReply.h"

namespace valtoria {
namespace {

/// Far beyond any player, and low enough for the level curve to fit in 64 bits.
constexpr int kHighestLevel = 50'000;

std::chrono::seconds secondsOrZero(const Field& field) {
    return std::chrono::seconds{field.valueOr<std::int64_t>(0)};
}

void readPlayer(const Field& field, LoginReply& reply) {
    field["user_id"].into(reply.user_id);
    field["level"].into(reply.level);
    field["experience"].into(reply.experience);
    field["coins"].into(reply.coins);
    // The VIP keys lie beside the player's own, so the whole reply is passed on.
    field.into(reply.vip);
    reply.bet_per_line = readEach<Coins>(field["bet_per_line"]);
    field["default_bet"].into(reply.default_bet);
    if (reply.level < 1 || reply.level > kHighestLevel) field["level"].reject("a level in range");
    if (reply.coins < 0) field["coins"].reject("a balance from 0");
    // Checked after readEach, so a list in which no bet could be read is rejected like an empty
    // one.
    if (reply.bet_per_line.empty()) field["bet_per_line"].reject("at least one bet");

    // Stays empty when absent, because secondsOrZero would make that look like a registration just
    // now.
    if (field["register_time"].present()) reply.register_time = secondsOrZero(field["register_time"]);
    reply.login_count = field["login_count"].valueOr(0);
}

void readOffers(const Field& field, LoginReply& reply) {
    field["sale_name"].into(reply.sale_name);
    // Its entries are known by their places, so one that cannot be read leaves the whole list out.
    readOrLog("sale_ratio", [&] { reply.sale_ratio = field["sale_ratio"].valueOr<std::vector<int>>({}); });
    reply.sale_expire_time = secondsOrZero(field["sale_expire_time"]);
    reply.max_purchase = field["max_purchase"].valueOr(0.0);
    reply.last_purchase = field["last_purchase"].valueOr(0.0);
    reply.last_purchase_time = secondsOrZero(field["last_purchase_time"]);
    reply.video_left_times = field["video_left_times"].valueOr(0);
}

}  // namespace

void read(const Field& field, LoginReply& reply) {
    field["credential"].into(reply.credential);
    reply.relogin_with_facebook_or_local_user = field["relogin_with_facebook_or_local_user"].isSet();
    // Such a reply has no player fields, and readPlayer would reject it for its missing bets.
    if (reply.relogin_with_facebook_or_local_user) return;

    readPlayer(field, reply);
    readOffers(field, reply);
    reply.tournament_finished = readEach<TournamentResult>(field["tournament_finished"]);
    reply.event_list = readEach<EventRecord>(field["event_list"]);
}

}  // namespace valtoria
