/*
 * Places the player among computed rivals on boards for balance, experience and best win. A
 * request handler pairs the player's own figure with a function that scores a rival, and `ranking`
 * merges the two into a rank and a list. The player's figures come from the account and from the
 * stored `Scores`, which has to be reached through `scoresOf`, because that call first rolls the
 * record over to the present day. `onCommit` feeds the record after a result.
 */
#include <cmath>

#include <fmt/format.h>

#include "native/services/PracticeFriends.h"
#include "server/Feature.h"

namespace server {
namespace {

using std::chrono::days;

struct DayScores {
    Experience experience = 0;
    Coins bestWin = 0;
};
SERVER_STORED(DayScores, experience, bestWin)

struct Scores {
    static constexpr std::string_view kKey = "scores";

    Coins mostCoins = 0;
    Coins bestWin = 0;
    Time day{};
    DayScores today;
    DayScores yesterday;
};
SERVER_STORED(Scores, mostCoins, bestWin, day, today, yesterday)

constexpr int kRivals = 49;
constexpr AccountId kFirstRivalId = 700'001;
/// Shares no factor with the number of rivals, so that it deals every strength once and spreads the friends out.
constexpr int kStrengthStride = 17;
constexpr double kWorstForm = 0.35;
// Seven epithets and six nicknames share no factor, so a pair returns only after 42 numbers.
// Number 10 would give 10 % 7 = 3 and 10 % 6 = 4, "Royal Ruby".
constexpr std::array kEpithets{"Lucky", "Golden", "Wild", "Royal", "Dizzy", "Midnight", "Jackpot"};
constexpr std::array kNicknames{"Rosa", "Max", "Penny", "Otto", "Ruby", "Sam"};

/// The scores of the weakest rival and the strongest on their best days.
struct Range {
    double weakest;
    double strongest;
};
// `strongest` also goes into the seed in `Rival::on`. Two ranges with an equal maximum would give
// a rival the same form on both boards.
constexpr Range kBalances{40e3, 900e6};
constexpr Range kDailyExperience{2e3, 60e6};
constexpr Range kDailyWins{2e3, 40e6};
/// Their records, in best days.
constexpr double kRecord = 1.5;
constexpr double kDaysOfHeadStart = 20;

/// A computer player. The first ones are the practice friends. Nothing of them is stored: all follows from the date.
struct Rival {
    int number;

    double best(Range range) const {
        // The remainder takes each value from 0 to 48 once, so strengths run from 1 down to 0 in
        // equal steps. Rival 0 is the strongest; rival 23 has 391 % 49 = 48 and is the weakest.
        const double strength = 1 - number * kStrengthStride % kRivals / (kRivals - 1.0);
        // Equal steps in strength multiply the score by an equal factor. Rival 36, at strength
        // 0.5, has a best balance of 6,000,000, where a linear scale would give about 450 million.
        return range.weakest * std::pow(range.strongest / range.weakest, strength);
    }

    double on(Time day, Range range) const {
        // The same day, number and range give the same seed, so a score holds between requests and
        // yesterday's can be worked out again.
        Random form{static_cast<std::uint64_t>(day.time_since_epoch().count() + number) +
                    std::llround(range.strongest)};
        return best(range) * std::lerp(kWorstForm, 1.0, form.unit());
    }

    Json entry(Coins score) const {
        const AccountId id = kFirstRivalId + number;
        if (number < std::ssize(native::kPracticeFriends)) {
            return {id, score, native::kPracticeFriends[number].name, native::kPracticeFriends[number].id};
        }
        return {id, score,
                fmt::format("{} {}", kEpithets[number % kEpithets.size()], kNicknames[number % kNicknames.size()])};
    }
};

/// Ranks the player among computer rivals by balance, experience and best win.
class Leaderboards final : public Feature {
public:
    explicit Leaderboards(Server& server) : Feature{server} {
        handle("get_lb_coin", &Leaderboards::byCoins);
        handle("get_lb_diamond", &Leaderboards::byExperience);
        handle("get_lb_win", &Leaderboards::byWin);
    }

    void onCommit(Session& session, const Result& result) override {
        Scores& scores = scoresOf(session);
        // Taking the payout off and putting the stake back also counts the balance before the
        // round: 950 coins after a stake of 100 and a payout of 50 give 1,000. `scoresOf` has
        // already counted the present balance.
        scores.mostCoins = std::max(scores.mostCoins, account(session).coins - result.payout() + result.stake());
        scores.bestWin = std::max(scores.bestWin, result.totalWin());
        scores.today.bestWin = std::max(scores.today.bestWin, result.totalWin());
        scores.today.experience += result.experience;
    }

private:
    void byCoins(Session& session, const Json&) {
        const auto current = [&](Rival rival) { return rival.on(today(), kBalances); };
        const auto history = [](Rival rival) { return rival.best(kBalances) * kRecord; };
        server().reply(session, "get_lb_coin",
                       {{"current", ranking(session, account(session).coins, current)},
                        {"history", ranking(session, scoresOf(session).mostCoins, history)}});
    }

    void byExperience(Session& session, const Json&) {
        // The head start keeps rivals' totals above zero for a new player: someone registered ten
        // days ago meets totals of 30 best days. The lower bound covers a registration time later
        // than now.
        const double daysPlayed = kDaysOfHeadStart + std::max(inDays(now() - account(session).registered), 0.0);
        Json board = lastTwoDays(session, &DayScores::experience, kDailyExperience);
        board["total"] = ranking(session, account(session).experience,
                                 [&](Rival rival) { return rival.best(kDailyExperience) * daysPlayed; });
        server().reply(session, "get_lb_diamond", std::move(board));
    }

    void byWin(Session& session, const Json&) {
        Json board = lastTwoDays(session, &DayScores::bestWin, kDailyWins);
        board["total"] =
            ranking(session, scoresOf(session).bestWin, [](Rival rival) { return rival.best(kDailyWins) * kRecord; });
        server().reply(session, "get_lb_win", std::move(board));
    }

    Json lastTwoDays(const Session& session, std::int64_t DayScores::*score, Range range) {
        const Scores& scores = scoresOf(session);
        // Scales the day's final score by the part of the day gone by, a quarter after six hours.
        // Rivals thus climb during the day and reach the very score that the next day's board
        // shows for yesterday.
        const auto soFar = [&](Rival rival) { return rival.on(today(), range) * inDays(now() - today()); };
        const auto dayBefore = [&](Rival rival) { return rival.on(today() - days{1}, range); };
        return {{"today", ranking(session, scores.today.*score, soFar)},
                {"yesterday", ranking(session, scores.yesterday.*score, dayBefore)}};
    }

    Json ranking(const Session& session, Coins own, const std::function<double(Rival)>& scoreOf) {
        std::vector<Json> players;
        for (int number = 0; number < kRivals; ++number) {
            const Rival rival{number};
            players.push_back(rival.entry(std::llround(scoreOf(rival))));
        }
        const auto score = [](const Json& entry) { return entry[1].get<Coins>(); };
        std::ranges::stable_sort(players, std::greater{}, score);
        // Counts strictly higher scores, so the player stands above rivals with an equal one. In
        // the descending list the count is also the insertion index: 12 ahead means index 12 and
        // rank 13.
        const auto ahead = std::ranges::count_if(players, [&](const Json& entry) { return score(entry) > own; });

        Json entry{session.account, own};
        if (const Account& player = account(session); !player.socialId.empty()) {
            entry.insert(entry.end(), {player.name, player.socialId});
        }
        players.insert(players.begin() + ahead, std::move(entry));
        return {{"rank", ahead + 1}, {"score", own}, {"players", players}};
    }

    /// Brought up to date.
    Scores& scoresOf(const Session& session) {
        auto& scores = store().edit<Scores>(session.account);
        scores.mostCoins = std::max(scores.mostCoins, account(session).coins);
        if (scores.day < today()) {
            // Today's scores become yesterday's only if the record was last rolled over exactly
            // one day ago; after a longer gap yesterday was idle and starts empty. This must come
            // before `today` is cleared and `day` moves on.
            scores.yesterday = scores.day + days{1} == today() ? scores.today : DayScores{};
            scores.today = {};
            scores.day = today();
        }
        return scores;
    }

    static double inDays(std::chrono::duration<double> time) { return time / days{1}; }
    Time today() const { return std::chrono::floor<days>(now()); }
};

}  // namespace

std::unique_ptr<Feature> makeLeaderboards(Server& server) {
    return std::make_unique<Leaderboards>(server);
}

}  // namespace server
