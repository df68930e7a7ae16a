/*
 * Checks how a client gets its account and keeps it: by credential, by device or by a linked
 * social id, across logouts, takeovers and a restart of the server. Logging in also asks for the
 * lobby, so a lobby reply, or its absence, shows whether the login was accepted. A client written
 * as a temporary disconnects at the end of its statement, which leaves the account free for the
 * next one. Most tests keep the server in memory of one scope; the last one reopens its database.
 */
#include <fstream>

#include "tests/server/Client.h"
#include "tests/support/TempFolder.h"

namespace server {
namespace {

using namespace std::chrono_literals;

const Json kSocial{{"facebook_id", "9000"}, {"facebook_name", "Ada"}};

TEST(Login, ANewGuestComesBackByCredentialOrDevice) {
    TestServer server;
    const Json first = Client{server}.logIn();
    EXPECT_EQ(first["coins"], 100000);
    EXPECT_EQ(first["experience"], 0);
    EXPECT_EQ(first["register_time"], 0);

    server.advance(90s);
    const Json again = Client{server}.logIn({{"credential", first["credential"]}});
    EXPECT_EQ(again["user_id"], first["user_id"]);
    // The seconds since the account was made, not a point in time: 0 at first and 90 after the
    // wait.
    EXPECT_EQ(again["register_time"], 90);
    EXPECT_EQ(again["login_count"], 2);
    // No credential here, only the default device id, and it still finds the same account.
    EXPECT_EQ(Client{server}.logIn()["user_id"], first["user_id"]);
    EXPECT_NE(Client{server}.logIn({{"duid", "another"}})["user_id"], first["user_id"]);
}

TEST(Login, AStaleCredentialLeadsToTheChoiceAndFromThereToAGuest) {
    TestServer server;
    Client client{server};
    EXPECT_EQ(client.logIn({{"credential", "stale"}}), (Json{{"relogin_with_facebook_or_local_user", 1}}));
    // The lobby was asked for after the refused login, but no reply came.
    EXPECT_TRUE(client.received("enter_lobby").empty());
    EXPECT_TRUE(client.logIn({{"credential", "stale"}, {"relogin_with_local_user", 1}}).contains("credential"));
}

TEST(Login, ASecondClientTakesTheAccount) {
    TestServer server;
    Client first{server};
    first.logIn();
    Client second{server};
    second.logIn();
    EXPECT_EQ(first.received("force_facebook_logout").size(), 1);
    // The first connection is still there, but its requests go unanswered once the account is
    // taken.
    EXPECT_TRUE(first.enter().is_null());
    EXPECT_FALSE(second.enter().is_null());
}

TEST(Login, LinkingPaysOnceAndTheAccountOutlastsALogout) {
    TestServer server;
    Client client{server};
    const Json guest = client.logIn();
    EXPECT_EQ(client.send("facebook_connect", kSocial)["first_fb_connect_reward"], 50000);
    const Json repeated = client.send("facebook_connect", kSocial);
    EXPECT_FALSE(repeated.contains("first_fb_connect_reward"));

    EXPECT_TRUE(client.send("facebook_logout").is_object());
    // Logging out ends even the newest credential; only the social id leads back, with 100,000 +
    // 50,000 coins.
    EXPECT_FALSE(client.logIn({{"credential", repeated["credential"]}}).contains("user_id"));
    const Json social = client.logIn(kSocial);
    EXPECT_EQ(social["user_id"], guest["user_id"]);
    EXPECT_EQ(social["coins"], 150000);
}

TEST(Login, LinkingAnIdOfAnotherAccountMovesTheClientThere) {
    TestServer server;
    const Json social = Client{server}.logIn(kSocial);
    Client client{server};
    const Json guest = client.logIn();
    EXPECT_EQ(client.send("facebook_connect", kSocial), (Json{{"need_relogin", 1}}));
    EXPECT_TRUE(server.sent.back().thenClose);
    // The guest's old credential now opens the social account, so the client can log in again with
    // what it has.
    EXPECT_EQ(Client{server}.logIn({{"credential", guest["credential"]}})["user_id"], social["user_id"]);
}

TEST(Login, AnEntryMayComeBeforeTheLogin) {
    TestServer server;
    Client client{server};
    EXPECT_TRUE(client.enter().is_null());
    client.logIn();
    // The early entry is kept and answered after the login, so the batch below needs no second
    // entry.
    EXPECT_EQ(client.received("enter_theme").size(), 1);
    EXPECT_FALSE(client.batch().empty());
}

TEST(Login, TheLevelOptionOpensEveryMachine) {
    TestServer server{{.level = 3}};
    Client client{server};
    const Json reply = client.logIn();
    EXPECT_EQ(reply["level"], 3);
    EXPECT_GT(reply["coins"], 100000);
    const Json themes = client.received("enter_lobby").at(0)["theme_info"];
    for (const Json& theme : themes) EXPECT_TRUE(theme["need_level"] <= 3 || theme["state"] == "comming soon") << theme;
}

TEST(Login, PendingSpinsSurviveARestartAndNoSecretIsStored) {
    const valtoria::TempFolder folder;
    const Options options{.database = folder.path() / "server.db"};
    std::string credential;
    Json results;
    {
        // Server and client live in this block only. The database must be closed before it is read
        // and opened again below.
        TestServer server{options};
        Client client{server};
        credential = client.logIn({{"duid", "my-device"}})["credential"];
        client.enter();
        for (const int win : {700, 30, 4000}) server.core.queueResult(exactResult({{"total_win", win}}));
        results = client.batch();
        EXPECT_THROW(Core{options}, std::runtime_error) << "two servers share a database";
    }
    std::ifstream file{options.database};
    const std::string stored{std::istreambuf_iterator<char>{file}, {}};
    // Shows that the account did reach the file, without which the absence of the secrets would
    // prove nothing.
    EXPECT_THAT(stored, testing::HasSubstr("Guest1"));
    EXPECT_THAT(stored, testing::Not(testing::AnyOf(testing::HasSubstr(credential), testing::HasSubstr("my-device"))));

    TestServer server{options};
    Client client{server};
    // Acknowledges the second of three results, which settles the first as well: two bets of 10 *
    // 50 = 500 are paid and 700 + 30 won, giving 99,730. The third, with its 4,000, stays unpaid.
    const Json request{{"credential", credential},
                       {"spin_ack", {{"theme_id", kLong}, {"spin_index", results[1]["spin_index"]}}}};
    EXPECT_EQ(client.logIn(request)["coins"], 100000 - 2 * 500 + 730);
    // The same acknowledgement again changes nothing.
    EXPECT_EQ(client.logIn(request)["coins"], 100000 - 2 * 500 + 730);
    client.enter();
    // Numbering goes on after the restart, so an old index cannot be mistaken for a new spin.
    EXPECT_GT(client.batch()[0]["spin_index"], results[2]["spin_index"]);
}

}  // namespace
}  // namespace server
