/*
 * Runs the tournament side of play, from lobby and entry to standings, final places and prizes. A
 * spin gets its stars in onRoll, and onCommit adds them to the player's entrant in the shared
 * tournament record, creating that entrant on the first spin. The player's own record follows each
 * tournament from entered to history and, if the place pays, to unclaimed, where the prize waits
 * until it is collected. Places are settled lazily, on a login or a tick of the player's session,
 * once the end and the grace time have passed. Standings are pushed only while the session sits in
 * a running tournament.
 */
#include <fmt/chrono.h>

#include "server/Feature.h"
#include "server/play/Play.h"
#include "server/play/PlayState.h"
#include "server/slots/Catalog.h"
#include "server/slots/Spin.h"
#include "server/tournaments/Schedule.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A spin that was under way at the end still counts for this long. Then the places are final.
constexpr auto kGrace = 5s;
// Ticks push on clock times divisible by this, not at a fixed delay after the last push.
constexpr auto kStatusInterval = 3s;
/// By then the client has shown the stars of an acknowledged spin, so a status gives nothing away.
constexpr auto kShowTime = 8s;
// A standing must have at least this many contenders, because status subtracts it from an unsigned
// size.
constexpr std::size_t kRowsShown = 3;
constexpr std::size_t kHistoryLength = 20;

// Symbol codes with the stars that one landed cell of each is worth.
constexpr std::array<std::pair<char, int>, 3> kStarSymbols{{{'o', 1}, {'p', 3}, {'q', 5}}};
constexpr std::array<std::pair<const char*, int>, 5> kFeatureStars{
    {{"5ofakind", 10}, {"big_win", 20}, {"mega_win", 50}, {"free_spins", 50}, {"bonus_game", 50}}};

// A final place, counted from 1. Zero coins means that the place pays nothing, and such a placing
// goes into the history alone.
struct Placing {
    std::int64_t tournament = 0;
    int rank = 0;
    Coins coins = 0;
};
SERVER_STORED(Placing, tournament, rank, coins)

/// A player's tournaments.
struct Career {
    static constexpr std::string_view kKey = "tournaments";

    /// Those whose places are not final yet.
    std::vector<std::int64_t> entered;
    // Placings that pay. They are announced again at each login until collect removes them.
    std::vector<Placing> unclaimed;
    /// The latest first.
    std::vector<Placing> history;
};
SERVER_STORED(Career, entered, unclaimed, history)

/// A result's `tournament_stars`, counted as the client shows them.
Json starsOf(const Json& result, const Board& landed) {
    Json stars = Json::object();
    int symbols = 0;
    // Adds up over the whole board: two "o" and one "q" give 2 * 1 + 1 * 5 = 7, sent as the single
    // entry "diamond_star".
    for (const auto& [key, worth] : kStarSymbols) symbols += worth * landed.count(Symbol{key});
    if (symbols > 0) stars["diamond_star"] = symbols;
    // Only the presence of the key in the result counts here, not its value.
    for (const auto& [key, worth] : kFeatureStars) {
        if (result.contains(key)) stars[key] = worth;
    }
    // A big or mega win replaces the stars for five of a kind instead of adding to them, so
    // "5ofakind" with "big_win" yields 20 and not 30.
    if (stars.contains("big_win") || stars.contains("mega_win")) stars.erase("5ofakind");
    return stars;
}

/// From 0.
std::size_t placeOf(const std::vector<Contender>& standing, AccountId account) {
    // An account that is not in the standing gives standing.size(), which callers must check
    // before they use the result as an index.
    return std::ranges::find(standing, account, &Contender::id) - standing.begin();
}

/// Tournaments against computer rivals: their lobby, the stars, the live standing and the prizes.
class Tournaments final : public Feature {
public:
    explicit Tournaments(Server& server) : Feature{server} {
        handle("enter_tournament_lobby", &Tournaments::list);
        handle("tournament_history", &Tournaments::history);
        handle("enter_tournament_theme", &Tournaments::enter);
        handle("collect_tournament_coins", &Tournaments::collect);
    }

    void onLogin(Session& session, Json& reply) override {
        // Settling comes first, so that places which became final while the player was away are
        // already in unclaimed when the loop reads it. The returned prizes can be ignored for the
        // same reason.
        settle(session);
        for (const Placing& placing : career(session).unclaimed) reply["tournament_finished"].push_back(news(placing));
    }

    // Steps in only when the seat belongs to a tournament that is over. The spin is then booked as
    // a loss, the reply carries the finish notice, and false is returned.
    bool onBatch(Session& session, Json& reply) override {
        if (!session.seat || !session.seat->inTournament() || playedBy(session)) return true;
        bookCutOffSpin(session);
        reply["tournament_finished"] = 1;
        return false;
    }

    void onRoll(const Session&, Roll& roll) override {
        Json& message = roll.result.message;
        // The stars are stored in the result's message, where onCommit later reads them. emplace
        // leaves an entry that is already there untouched.
        if (roll.result.seat.inTournament()) message.emplace("tournament_stars", starsOf(message, roll.spin.landed));
    }

    // Uses the seat kept in the result, not the session's current one, so the stars go to the
    // tournament in which the spin was made. With a grace of 5 seconds, a spin committed 4 seconds
    // after the end still counts, and one committed at 5 seconds does not.
    void onCommit(Session& session, const Result& result) override {
        if (!result.seat.inTournament() || isFinal(result.seat.tournament)) return;
        // Before this spin's stars are added: the client has shown all earlier ones, and has yet to show these.
        if (const Tournament* played = playedBy(session)) pushStatus(session, *played);
        // May add the player to the tournament, so a player who merely looked at the machine never
        // becomes an entrant.
        Entrant& entrant = entrantOf(session, result.seat.tournament);
        for (const Json& stars : result.message.at("tournament_stars")) entrant.stars += stars.get<int>();
        // Starts the quiet period during which onTick holds back the standing.
        entrant.lastSpin = now();
    }

    void onTick(Session& session) override {
        // settle returns a prize only in the call that records it, so the ticks announce it once.
        for (const Placing& placing : settle(session)) server().push(session, "tournament_finished", news(placing));

        const Tournament* played = playedBy(session);
        if (!played || now().time_since_epoch() % kStatusInterval != 0s) return;
        const Entrant* entrant = played->find(session.account);
        // After a spin at 12:00:00 the ticks at 12:00:03 and 12:00:06 stay silent and the one at
        // 12:00:09 pushes. A player without an entrant has no stars to give away and gets each
        // push.
        if (!entrant || now() - entrant->lastSpin >= kShowTime) pushStatus(session, *played);
    }

private:
    void list(Session& session, const Json&) {
        // The player has left the tournament's machine: its standing is pushed no more.
        if (session.seat && session.seat->inTournament()) session.seat.reset();
        Json entries = Json::array();
        for (const std::int64_t id : runningTournaments(server())) {
            const Tournament& tournament = tournamentOf(server(), id);
            // The pool depends on the number of contenders, so both figures in the entry come from
            // the same count.
            const std::size_t players = tournament.standing(now()).size();
            entries.push_back({{"tournament_id", id},
                               {"theme_id", tournament.machine},
                               {"bet", tournament.bet},
                               {"max_lines", tournament.lines},
                               {"tournament_time", tournament.length().count()},
                               {"tournament_time_left", tournament.timeLeft(now()).count()},
                               {"tournament_user_count", players},
                               {"tournament_coins_pool", tournament.pool(players)},
                               {"need_level", tournament.level}});
        }
        server().reply(session, "enter_tournament_lobby", {{"tournament_list", std::move(entries)}});
    }

    void history(Session& session, const Json&) {
        Json entries = Json::array();
        for (const Placing& placing : career(session).history) {
            const Tournament& tournament = tournamentOf(server(), placing.tournament);
            // The start is formatted in UTC, whatever the server's time zone.
            const std::tm start = fmt::gmtime(tournament.start.time_since_epoch().count());
            entries.push_back({{"theme_id", tournament.machine},
                               {"tournament_coins", placing.coins},
                               {"tournament_rank", placing.rank},
                               {"tournament_start_ts", fmt::format("{:%Y-%m-%d %H:%M:%S}", start)}});
        }
        server().reply(session, "tournament_history", {{"tournament_history_list", std::move(entries)}});
    }

    void enter(Session& session, const Json& data) {
        const Tournament& tournament = tournamentOf(server(), requireInteger(data, "tournament_id"));
        // Checked before play().enter, so a refused player keeps the present seat.
        if (account(session).level < tournament.level) throw Refused{"the level is too low"};
        Json reply = server().play().enter(
            session, {.machine = tournament.machine, .tournament = tournament.id, .fixedBet = tournament.bet});
        // Null until the player's first spin is committed. The player then sees zero stars here.
        const Entrant* entrant = tournament.find(session.account);
        reply["tournament_stars"] = entrant ? entrant->stars : 0;
        reply["tournament_status"] = status(session, tournament);
        server().reply(session, "enter_tournament_theme", std::move(reply));
    }

    // A prize that is not in unclaimed is passed over without an error, so a repeated request pays
    // nothing more.
    void collect(Session& session, const Json& data) {
        auto& unclaimed = store().edit<Career>(session.account).unclaimed;
        const auto prize = std::ranges::find(unclaimed, requireInteger(data, "tournament_id"), &Placing::tournament);
        if (prize == unclaimed.end()) return;
        // The coins must be added before the erase, which invalidates the iterator.
        account(session).coins += prize->coins;
        unclaimed.erase(prize);
    }

    const Career& career(const Session& session) const { return store().read<Career>(session.account); }

    /// The spin that asked after the end is one that won nothing: the client keeps its stake, or the free spin it used.
    void bookCutOffSpin(const Session& session) {
        // The caller must have checked that the session has a seat.
        const Seat& seat = *session.seat;
        const Machine* machine = server().catalog().find(seat.machine);
        if (!machine) return;
        auto& state = store().edit<MachineState>(session.account, seat.stateKey());
        // The stake is the bet per line times the lines: 100 on 20 lines makes 2000.
        Coins totalBet = seat.fixedBet * machine->lines;
        // A pending free spin is used up instead of coins. Its stake then serves only to work out
        // the experience, and the run's data goes with the last free spin.
        if (state.freeSpins > 0) {
            totalBet = state.freeBet * state.freeLines;
            if (--state.freeSpins == 0) state.run.clear();
        } else {
            account(session).coins -= totalBet;
        }
        const bool isDoubled = store().read<PlayState>(session.account).doubleExperience;
        // Experience is granted for the full stake in both cases, twice over while the player's
        // doubling is on.
        account(session).experience += totalBet * (isDoubled ? 2 : 1);
    }

    // Once this is true onCommit adds no more stars, which is what lets settle record a place for
    // good.
    bool isFinal(std::int64_t id) const { return now() >= tournamentOf(server(), id).end + kGrace; }

    /// The tournament in which the session sits, while that runs.
    const Tournament* playedBy(const Session& session) const {
        if (!session.seat || !session.seat->inTournament()) return nullptr;
        const Tournament& tournament = tournamentOf(server(), session.seat->tournament);
        // The end itself is already outside the tournament. During the grace time this gives null
        // although late stars are still accepted.
        return now() < tournament.end ? &tournament : nullptr;
    }

    /// The first spin enters the player.
    Entrant& entrantOf(const Session& session, std::int64_t id) {
        // The reference returned below points into this vector, so it must not be held while
        // another entrant is added.
        auto& entrants = store().edit<Tournament>(kWorld, std::to_string(id)).entrants;
        const auto found = std::ranges::find(entrants, session.account, &Entrant::account);
        if (found != entrants.end()) return *found;
        // Written together with the new entrant, so the id is listed once per player. Without it
        // settle would never look at this tournament.
        store().edit<Career>(session.account).entered.push_back(id);
        return entrants.emplace_back(Entrant{.account = session.account, .socialId = account(session).socialId});
    }

    /// Shows the player between the two neighbours in the standing.
    Json status(const Session& session, const Tournament& tournament) const {
        auto standing = tournament.standing(now());
        const std::size_t own = placeOf(standing, session.account);
        // A player who has not spun yet is put last, in this copy only. The pool and the prizes
        // below are then worked out as if that player had entered.
        if (own == standing.size()) standing.push_back({session.account, account(session).socialId});

        Json users = Json::array();
        // Among 10 contenders, the leader (own 0) sees ranks 1 to 3, own 5 gives first 4 and ranks
        // 5 to 7, and the last (own 9) is held to first 7 and sees ranks 8 to 10.
        const std::size_t first = std::min(own > 0 ? own - 1 : 0, standing.size() - kRowsShown);
        for (std::size_t place = first; place < first + kRowsShown; ++place) {
            const Contender& contender = standing[place];
            users.push_back(
                {{"user_id", contender.id}, {"tournament_stars", contender.stars}, {"tournament_rank", place + 1}});
            if (!contender.socialId.empty()) users.back()["facebook_id"] = contender.socialId;
        }
        return {{"tournament_time_left", tournament.timeLeft(now()).count()},
                {"tournament_coins_pool", tournament.pool(standing.size())},
                {"tournament_users", std::move(users)},
                {"tournament_prize", tournament.prizes(standing.size())}};
    }

    void pushStatus(Session& session, const Tournament& tournament) {
        server().push(session, "tournament_status", status(session, tournament));
    }

    /// Records the places that have become final, and gives those of them that pay.
    std::vector<Placing> settle(const Session& session) {
        std::vector<Placing> prizes;
        // Loops over a copy, since the body erases ids from the stored list.
        for (const std::int64_t id : std::vector(career(session).entered)) {
            if (!isFinal(id)) continue;
            const Tournament& tournament = tournamentOf(server(), id);
            // Taken at the tournament's end and not at now(), so the place does not depend on how
            // late the player's session gets here.
            const auto standing = tournament.standing(tournament.end);
            const int rank = static_cast<int>(placeOf(standing, session.account)) + 1;
            const Placing placing{id, rank, tournament.prize(rank, standing.size())};

            auto& record = store().edit<Career>(session.account);
            // Removing the id is what keeps a later call from recording the place and its prize a
            // second time.
            std::erase(record.entered, id);
            record.history.insert(record.history.begin(), placing);
            // One placing is added at a time, so dropping one is enough to keep the limit.
            if (record.history.size() > kHistoryLength) record.history.pop_back();
            if (placing.coins == 0) continue;
            record.unclaimed.push_back(placing);
            prizes.push_back(placing);
        }
        return prizes;
    }

    Json news(const Placing& placing) const {
        const Machine* machine = server().catalog().find(tournamentOf(server(), placing.tournament).machine);
        Json result{{"tournament_id", placing.tournament},
                    {"tournament_rank", placing.rank},
                    {"tournament_coins", placing.coins}};
        // A machine that is no longer in the catalog costs the message its title, not the player
        // the news.
        if (machine) result["tournament_theme_name"] = machine->title;
        return result;
    }
};

}  // namespace

std::unique_ptr<Feature> makeTournaments(Server& server) {
    return std::make_unique<Tournaments>(server);
}

}  // namespace server
