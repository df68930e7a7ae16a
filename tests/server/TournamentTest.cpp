/*
 * Follows tournaments from the list through play to the prize, with the server's clock moved by
 * hand so that minutes pass at once. The fixture logs one player in; enterNew() starts a
 * tournament, remembers its id and enters it, and roll() plays one known result without
 * acknowledging it. Stars count only through an acknowledgement that arrives before the places are
 * final, and the prize then waits for the player to collect it.
 */
#include "server/tournaments/Schedule.h"
#include "tests/server/Client.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class Tournaments : public testing::Test {
protected:
    Tournaments() { player.logIn(); }

    Json list() { return player.send("enter_tournament_lobby").at("tournament_list"); }
    Json enter(const Json& id) { return player.send("enter_tournament_theme", {{"tournament_id", id}}); }
    Json enterNew(std::chrono::seconds length) {
        return enter(id = startTournament(server.core.server(), kLong, length));
    }

    Json roll(const Json& keys) {
        server.core.queueResult(exactResult(keys));
        return player.batch().at(0);
    }

    TestServer server;
    Client player{server};
    std::int64_t id = 0;
};

TEST_F(Tournaments, RollOnForEverAndAreClosedToLowLevels) {
    std::set<std::int64_t> seen;
    // Forty looks 47 seconds apart cover about half an hour, long enough for tournaments to end
    // and new ones to take their place.
    for (int look = 0; look < 40; ++look, server.advance(47s)) {
        for (const Json& entry : list()) {
            seen.insert(entry.at("tournament_id").get<std::int64_t>());
            ASSERT_GT(entry.at("tournament_time_left"), 0);
            ASSERT_LE(entry.at("tournament_time_left"), entry.at("tournament_time"));
            // The player is still at a low level, so a tournament can be entered exactly when it
            // asks for level 1.
            ASSERT_EQ(enter(entry.at("tournament_id")).is_null(), entry.at("need_level") > 1);
        }
        ASSERT_EQ(list().at(0).at("need_level"), 1);
    }
    // The upper limit matters as well: the ids have to last over several looks instead of being
    // made anew for each.
    EXPECT_THAT(seen.size(), testing::AllOf(testing::Gt(30), testing::Lt(50)));
    EXPECT_TRUE(enter(999'999).is_null());
}

TEST_F(Tournaments, RivalsOnlyRiseAndThePrizesFitThePool) {
    enterNew(5min);
    const Tournament tournament = tournamentOf(server.core.server(), id);
    std::map<AccountId, int> stars;
    for (Time time = tournament.start; time <= tournament.end; time += 10s) {
        const auto standing = tournament.standing(time);
        ASSERT_GE(standing.size(), stars.size());
        // exchange() stores the new stars and hands back the previous ones for the comparison; a
        // rival seen for the first time starts from 0.
        for (const Contender& rival : standing) ASSERT_GE(rival.stars, std::exchange(stars[rival.id], rival.stars));
    }
    EXPECT_GT(tournament.standing(tournament.end).front().stars, 50);

    Coins paid = 0;
    for (int rank = 1; rank <= 120; ++rank) paid += tournament.prize(rank, 120);
    // Rounding may leave part of the pool unpaid, but less than a tenth of it, and the prizes may
    // never exceed it.
    EXPECT_THAT(paid, testing::AllOf(testing::Le(tournament.pool(120)), testing::Gt(tournament.pool(120) * 9 / 10)));
}

TEST_F(Tournaments, StarsCountWhenAcknowledgedUntilThePlacesAreFinal) {
    enterNew(1min);
    const Json both = roll({{"big_win", 1}, {"5ofakind", 1}});
    // Only the big win earns stars when five of a kind comes with it.
    EXPECT_EQ(both.at("tournament_stars"), (Json{{"big_win", 20}}));
    // Two seconds past the end the places are still open, so the acknowledgement counts, though no
    // new spin is given any more.
    server.advance(62s);
    player.acknowledge(both);
    EXPECT_EQ(enter(id).at("tournament_stars"), 20);
    EXPECT_EQ(player.send("batch_spin"), (Json{{"list", Json::array()}, {"tournament_finished", 1}}));

    enterNew(1min);
    const Json late = roll({{"mega_win", 1}});
    server.advance(70s);
    player.acknowledge(late);
    // After ten seconds the stars are lost, but the spin itself is still settled, as the ledger's
    // count of 2 shows.
    EXPECT_EQ(enter(id).at("tournament_stars"), 0);
    EXPECT_EQ(server.core.ledger().spins, 2);
}

TEST_F(Tournaments, TheStandingIsPushedOnlyWhileThePlayerIsAtTheMachine) {
    player.send("enter_lobby");
    enterNew(10min);
    const auto wait = [&](int seconds) {
        // Time moves in single seconds, as it would for a running server, so that no push is
        // skipped over by one long jump.
        for (int second = 0; second < seconds; ++second) server.advance(1s);
    };
    wait(12);
    const std::size_t atTheMachine = player.received("tournament_status").size();
    EXPECT_GT(atTheMachine, 0u);
    // Asking for the list takes the player away from the machine, which must stop the pushes.
    list();
    wait(30);
    EXPECT_EQ(player.received("tournament_status").size(), atTheMachine) << "none after the return to the list";
}

TEST_F(Tournaments, APrizeIsOfferedAtEveryLoginUntilItIsCollectedOnce) {
    enterNew(1min);
    player.acknowledge(roll({{"tournament_stars", {{"diamond_star", 900}}}}));
    server.now += 1h;
    // The first login already offers the prize; the second shows that being offered does not use
    // it up.
    player.logIn();
    const Json prizes = player.logIn().at("tournament_finished");
    ASSERT_EQ(prizes.size(), 1);
    EXPECT_EQ(prizes[0].at("tournament_rank"), 1);

    const Coins before = server.core.ledger().coins;
    for (int time = 0; time < 2; ++time) player.send("collect_tournament_coins", {{"tournament_id", id}});
    // Two requests were sent, but the coins rise by one prize.
    EXPECT_EQ(server.core.ledger().coins - before, prizes[0].at("tournament_coins"));
    EXPECT_FALSE(player.logIn().contains("tournament_finished"));
    EXPECT_EQ(player.send("tournament_history").at("tournament_history_list").at(0).at("tournament_start_ts"),
              "2027-01-15 08:00:00");
}

}  // namespace
}  // namespace server
