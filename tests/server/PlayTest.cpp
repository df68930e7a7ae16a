/*
 * Plays through a test client against a server in the same process and compares the replies with
 * the ledger. Most tests queue exact results first, so that wins, free spins and bonus games are
 * known, then request a batch and acknowledge some of it. Results stay pending until they are
 * acknowledged, and only then do stake, win and experience reach the ledger. The last test uses no
 * queued boards but forces each feature of each catalog machine in turn.
 */
#include "server/play/Play.h"
#include "server/slots/Catalog.h"
#include "server/tournaments/Schedule.h"
#include "tests/server/Client.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr Coins kStart = 100'000;
// The client's default wager, 10 coins on each of 50 lines.
constexpr Coins kStake = 500;

struct PlayTest : testing::Test {
    PlayTest() {
        client.logIn();
        client.enter();
    }

    void queue(const Json& keys = Json::object()) { core.queueResult(exactResult(keys)); }
    Session& session() { return core.server().sessions().begin()->second; }

    TestServer server;
    // The reference and the client both lean on `server`, which therefore has to be declared
    // before them.
    Core& core = server.core;
    Client client{server};
};

TEST_F(PlayTest, OnlyAnAcknowledgementChangesTheLedgerAndOnlyOnce) {
    for (const int win : {100, 20, 3}) queue({{"total_win", win}});
    const Json results = client.batch();
    EXPECT_EQ(core.ledger().coins, kStart);

    // Acknowledging the second result settles the first as well: two stakes and 100 + 20 coins.
    // The repeat, the older result and the unknown index then change nothing, and the third
    // result's win of 3 stays out.
    client.acknowledge(results[1]);
    client.acknowledge(results[1]);
    client.acknowledge(results[0]);
    client.send("batch_spin_once", {{"spin_index", 999}});
    EXPECT_EQ(core.ledger().coins, kStart - 2 * kStake + 120);
    EXPECT_EQ(core.ledger().experience, results[1]["experience"]);
}

TEST_F(PlayTest, ABatchAnEntryAndALoginEachDiscardWhatIsPending) {
    // An acknowledgement sent along with a login can settle pending spins, but this one names
    // another machine, so the login must drop them instead.
    const Json foreignAck{{"duid", "device"}, {"spin_ack", {{"theme_id", 999}, {"spin_index", 10}}}};
    const std::function<void()> discards[] = {[&] { client.batch(); }, [&] { client.enter(); },
                                              [&] { client.logIn(foreignAck); }};
    for (const auto& discard : discards) {
        const Json results = client.batch();
        discard();
        client.acknowledge(results.back());
        // The ledger is shared by all three rounds, so a single settled spin would fail this one
        // and those after it.
        EXPECT_EQ(core.ledger().spins, 0);
    }
}

TEST_F(PlayTest, ABatchEndsBeforeWhatCannotBePaidAndABadWagerGetsNothing) {
    // The starting coins would cover each positive stake here, the dearest being 30 * 50 = 1500,
    // so it is the bet or the line count that is refused.
    for (const auto& [bet, lines] : {std::pair{7, 50}, {30, 50}, {-10, 50}, {10, 0}, {10, 51}}) {
        EXPECT_TRUE(client.batch(bet, lines).empty()) << bet << " on " << lines;
    }
    // 1001 coins pay for two spins of 500 and leave 1, so the third queued spin cannot join the
    // batch.
    core.setUp({.coins = 2 * kStake + 1});
    for (int spin = 0; spin < 3; ++spin) queue();
    const Json results = client.batch();
    ASSERT_EQ(results.size(), 2);
    client.acknowledge(results[1]);
    EXPECT_TRUE(client.batch().empty());
}

TEST_F(PlayTest, FreeSpinsKeepTheirBetAcrossABatchAndAnEntry) {
    queue({{"free_spins", 2}});
    queue({{"free_spins", 1}, {"total_win", 40}});
    // The first spin costs 20 * 5 = 100 and wins 2 free spins. The second uses one of them and
    // wins another, which leaves 2.
    client.acknowledge(client.batch(20, 5).at(1));
    const Json entry = client.enter();
    EXPECT_EQ(entry["coins"], kStart - 100 + 40);
    EXPECT_EQ((Json{entry["free_spins"], entry["bet"], entry["lines"]}), (Json{2, 20, 5}));

    for (int spin = 0; spin < 3; ++spin) queue();
    // The client now asks for 10 on 50 lines, yet the two free spins keep 20 on 5. Only the third
    // is played at the new wager and takes 500.
    client.acknowledge(client.batch().at(2));
    EXPECT_EQ(core.ledger().coins, kStart - 100 + 40 - kStake);
    // Free spins earn experience by the bet they were won at: one paid and three free spins at 100
    // each, then 500.
    EXPECT_EQ(core.ledger().experience, 4 * 100 + kStake);
    EXPECT_FALSE(client.enter().contains("free_spins"));
}

TEST_F(PlayTest, APickGameIsOfferedUntilCollectedAndPaysTheServersFigureOnce) {
    // The three picks open 500, then "2 picks", then 200. "end" stops the game with a pick still
    // in hand, so the 900 is not paid: 500 + 200 = 700.
    queue({{"bonus_game", {{"count", 3}, {"items", {500, "2 picks", 200, "end", 900}}}}});
    const Json id = client.spin()["bonus_game"]["bonus_game_id"];
    const Json entry = client.enter();
    EXPECT_EQ(entry["coins"], kStart - kStake);
    EXPECT_EQ(entry["bonus_game_id"], id);
    EXPECT_EQ(entry["bonus_game_coins"], 700);

    for (int time = 0; time < 2; ++time) {
        // The amount claimed by the client is ignored, and the second request finds nothing left
        // to collect.
        client.send("collect_bonus_game_coins", {{"bonus_game_id", id}, {"bonus_game_coins", 1'000'000}});
    }
    EXPECT_EQ(core.ledger().coins, kStart - kStake + 700);
    EXPECT_FALSE(client.enter().contains("bonus_game_id"));
}

TEST_F(PlayTest, DiamondsCrossLevelsAndEachBonusIsCredited) {
    Json result = exactResult();
    // Three diamonds at 10 stakes each and the spin's own stake make the 31 stakes of experience
    // expected below.
    result["item_list"][4] = {"d", "d", "d", 7};
    core.queueResult(result);
    const Json played = client.spin();
    EXPECT_EQ(played["diamond_exp"], 10 * kStake);
    EXPECT_EQ(played["experience"], 31 * kStake);
    const Json& records = played["levelup"];
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(core.ledger().level, 3);
    // Two levels are crossed in one spin, and each has a bonus of its own that must be credited.
    EXPECT_EQ(core.ledger().coins,
              kStart - kStake + records[0]["level_up_bonus"].get<Coins>() + records[1]["level_up_bonus"].get<Coins>());
    // The bet named in the last level's record must be accepted from now on.
    EXPECT_FALSE(client.batch(records[1]["bet_per_line"]).empty());
}

TEST_F(PlayTest, DoubleExperienceRunsFromItsAwardUntilTheClientEndsIt) {
    core.forceFeature("doubleExperience");
    // The awarding spin is itself doubled. The figures are running totals: 2 stakes, 2 more an
    // hour later, and just 1 for the spin that carries the end request.
    EXPECT_EQ(client.spin()["experience"], 2 * kStake);
    server.advance(1h);
    queue();
    EXPECT_EQ(client.spin()["experience"], 4 * kStake);
    queue();
    EXPECT_EQ(client.spin(10, 50, {{"end_double_diamonds", 1}})["experience"], 5 * kStake);

    core.forceFeature("doubleExperience");
    client.spin();
    // Entering a machine ends the doubling too, without any request from the client.
    client.enter();
    EXPECT_FALSE(core.ledger().doubleExperience);
}

TEST_F(PlayTest, ANewBiggestWinLightsStarsAndEarnsVipPointsOnce) {
    // The threshold comes from the server's own reply, so the test does not depend on the
    // machine's star table.
    const Coins secondStar = client.enter()["super_stars"]["theme_super_stars"][1];
    for (const Coins win : {secondStar, secondStar}) queue({{"total_win", win}});
    const Json results = client.batch();
    // Equalling the record is not beating it, so the second win of the same size brings neither
    // stars nor points.
    EXPECT_FALSE(results[1].contains("super_stars"));
    client.acknowledge(results[1]);
    EXPECT_EQ(core.ledger().vipPoints, results[0]["super_stars"]["vip_points_delta"]);
    EXPECT_EQ(client.enter()["super_stars"]["max_win"], secondStar);
    const Json themes = client.send("enter_lobby")["theme_info"];
    for (const Json& theme : themes) EXPECT_EQ(theme["super_stars"], theme["theme_id"] == kLong ? 2 : 0);
}

TEST_F(PlayTest, AGiftInPlayKeepsDoubleExperienceAndCostsNothing) {
    core.forceFeature("doubleExperience");
    client.spin();
    const Json reply = core.server().play().grantInPlay(session(), 1);
    EXPECT_EQ(reply, (Json{{"request_theme_id", -1}, {"free_spins", 1}, {"bet", 10}, {"lines", 50}}));
    queue();
    // The gifted spin adds 2 stakes to the 2 of the awarding spin, so the doubling has survived
    // the grant, and only the first spin was paid for.
    EXPECT_EQ(client.spin()["experience"], 4 * kStake);
    EXPECT_EQ(core.ledger().coins, kStart - kStake);
}

TEST_F(PlayTest, ATournamentHasItsOwnBetStarsAndFreeSpins) {
    core.setUp({.coins = 100 * kStart});
    const std::int64_t id = startTournament(core.server(), kLong, 1h);
    EXPECT_EQ(core.server().play().enter(session(), {.machine = kLong, .tournament = id, .fixedBet = 3})["bet"], 3);
    std::string boards;
    for (int spin = 0; spin < 50; ++spin) boards += client.spin()["item_list"].dump();
    // The client still asks for its default bet, but each spin counts as 3 * 50 = 150. Fifty spins
    // at 500 would give 25,000, which 150 does not divide.
    EXPECT_EQ(core.ledger().experience % 150, 0);
    // In a tournament the reels carry "o" and no diamonds.
    EXPECT_THAT(boards, testing::AllOf(testing::HasSubstr("o"), testing::Not(testing::HasSubstr("d"))));

    queue({{"free_spins", 5}});
    client.spin();
    // Free spins won in the tournament must not follow the player to the ordinary machine.
    EXPECT_FALSE(client.enter().contains("free_spins"));
}

TEST(EveryMachine, GivesEachOfItsFeaturesWhenForced) {
    for (const Machine& machine : Catalog::builtIn().machines()) {
        // The highest bet on offer at level 100, the level that the server below starts with.
        const Coins bet = machine.offeredBets(100).back();
        // Each from a fresh start: a run left over from the one before can rule the next out (many held wilds leave
        // no five of a kind that is not also a big win).
        for (const std::string& feature : TestServer{}.core.features(machine.id)) {
            TestServer server{{.level = 100}};
            Client client{server};
            client.logIn();
            client.enter(machine.id);
            server.core.forceFeature(feature);
            // A forced feature stays queued until a spin can give it, which may take several
            // spins; the limit of 500 stops the loop if none ever does.
            for (int spin = 0; spin < 500 && server.core.queuedResults() > 0; ++spin) {
                // Dropping the replies already handled keeps the record of sent messages short.
                server.sent.clear();
                client.spin(bet, machine.lines, machine.simulatedRequest);
            }
            EXPECT_GT(server.core.featuresPlayed(machine.id)[feature], 0) << machine.name << ": " << feature;
        }
    }
}

}  // namespace
}  // namespace server
