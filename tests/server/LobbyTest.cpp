/*
 * Checks what the lobby offers and how the jackpot is won, on a catalog of three machines that
 * differ only in id and lobby settings. The fixture logs a guest in before each test. Results and
 * features are forced through the core, so nothing hangs on a lucky spin.
 */
#include "server/slots/Catalog.h"
#include "tests/server/Client.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Copies the built-in machine "Long" and replaces its id and lobby settings. That machine must
// exist, as the search result is used unchecked.
MachineFile machineAt(int id, const Json& lobby) {
    const auto files = builtInMachineFiles();
    Json file = Json::parse(std::ranges::find(files, "Long", &MachineFile::name)->text);
    file.update({{"id", id}, {"lobby", lobby}});
    return {std::to_string(id), file.dump()};
}

struct LobbyTest : testing::Test {
    LobbyTest() { client.logIn(); }

    // Declared before the server, which keeps a pointer to it. Listed out of level order, so that
    // the order of the reply is the server's work.
    const Catalog catalog{{machineAt(1, {{"level", 6}, {"featured", true}, {"highLimit", 100}}),
                           machineAt(2, {{"level", 2}, {"jackpot", true}}), machineAt(kLong, {{"level", 1}})}};
    TestServer server{{.catalog = &catalog}};
    Core& core = server.core;
    Client client{server};
};

TEST_F(LobbyTest, ThemesAreListedByLevelAndALevelUpOpensTheNext) {
    const Json themes = client.received("enter_lobby").at(0)["theme_info"];
    EXPECT_EQ(themes["1"], (Json{{"theme_id", kLong}, {"need_level", 1}, {"state", "normal"}, {"super_stars", 0}}));
    EXPECT_EQ(themes["2"]["jackpot_total_coins"], 1'000'000);
    EXPECT_EQ(themes["3"]["state"], "featured");
    EXPECT_EQ(themes["3"]["high_limit"], 100);
    EXPECT_EQ(themes["4"]["state"], "comming soon");

    // One spin from the next level, which opens machine 2.
    core.setUp({.experience = 5999});
    client.enter();
    core.queueResult(exactResult());
    EXPECT_EQ(client.spin()["levelup"][0]["unlock_theme"]["theme_id"], 2);
}

TEST_F(LobbyTest, AHighLimitAboveEveryUnlockedBetIsTheOnlyBet) {
    client.enter(1);
    EXPECT_TRUE(client.batch(20).empty());
    EXPECT_FALSE(client.batch(100).empty());
}

TEST_F(LobbyTest, TheJackpotNeedsItsBetAndStartsAgainWhenWon) {
    EXPECT_EQ(client.enter(2)["jackpot_bet"], (Json{2, 5, 10, 20, 30}));
    Client bystander{server};
    bystander.send("login", {{"duid", "another"}});
    client.logIn();
    client.enter(2);
    server.advance(100s);
    core.forceFeature("jackpot");
    // A bet of 10 does not qualify, and the forced jackpot waits for the next spin. This batch is
    // never acknowledged, so it costs nothing: the balance below is 100,000 - 1,000 + the win.
    EXPECT_FALSE(client.batch(10).at(0).contains("jackpot_win"));

    const Coins won = client.spin(20)["jackpot_win"];
    EXPECT_GT(won, 1'000'000);
    EXPECT_EQ(core.ledger().coins, 100'000 - 20 * 50 + won);
    EXPECT_EQ(client.received("jackpot_win_info").at(0)["jackpot_coins"], won);
    EXPECT_EQ(client.enter(2)["jackpot_total_coins"], 1'000'000);

    // The push is held back for a client without a lobby, then delivered once.
    EXPECT_TRUE(bystander.received("jackpot_win_info").empty()) << "a push came before the lobby reply";
    bystander.send("enter_lobby");
    EXPECT_EQ(bystander.received("jackpot_win_info").size(), 1);
}

}  // namespace
}  // namespace server
