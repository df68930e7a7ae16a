/*
 * Follows a player's identity through logins, restarts, bad replies and silent servers, by
 * comparing what the client sends with what it keeps on disk. A first guest login identifies the
 * device; the credential from its reply is stored and replaces those fields in later logins.
 * Restarting the game keeps disk and server counts, so a test can look at several runs together.
 * The last test plays through login, purchase and reconnect to see that the log gives none of the
 * collected secrets away.
 */
#include <gmock/gmock.h>

#include "native/OfflinePlatform.h"
#include "src/Commands.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/BonusGameRecord.h"
#include "src/Model/User.h"
#include "src/SlotsCommon.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/FacebookLoginScene.h"
#include "src/plugins/Facebook.h"
#include "tests/support/Game.h"

namespace valtoria {
namespace {

using testing::Key;
using testing::UnorderedElementsAre;

// Converting to the object's map type lets the Key matchers see name and value pairs, and so check
// the exact set of fields sent.
Json::object_t lastLogin(const Game& game) {
    return game.lastSent(LOGIN);
}

TEST(Login, AGuestChoosesOnceAndIsKnownByTheCredentialAfterwards) {
    Game game;
    game.reachChoice();
    game.advance(30s);
    EXPECT_EQ(game.server.count(LOGIN), 0);

    game.enterLobby();
    EXPECT_THAT(lastLogin(game),
                UnorderedElementsAre(Key("macaddr"), Key("duid"), Key("package"), Key("relogin_with_local_user")));
    EXPECT_EQ(User::getInstance().coins, 100'000);
    const auto player = User::getInstance().user_id;
    // Saved on disk, this spin is reported to the server as spin_ack by the login after the
    // restart.
    LoginControl::getInstance().saveSpinIndex({.theme_id = 5, .spin_index = 12});

    game.restart();
    game.await<LobbyScene>();
    EXPECT_THAT(lastLogin(game), UnorderedElementsAre(Key("credential"), Key("package"), Key("spin_ack")));
    EXPECT_EQ(lastLogin(game)["spin_ack"], (Json{{"theme_id", 5}, {"spin_index", 12}}));
    EXPECT_EQ(User::getInstance().user_id, player);
    // Counted over both runs: the second start does not send it again.
    EXPECT_EQ(game.server.count(GCM), 1);
}

TEST(Login, ACredentialOfAnOlderInstallIsMovedAndASocialChoiceDoesNotSendIt) {
    Game game;
    // The value is put where an older install kept it. Start-up must move it to the secrets and
    // empty the old place; as the server does not accept it, the choice appears.
    game.disk().preferences.setString(KOVI_LOGIN_DEFAULT_KEY, "stale");
    game.reachChoice();
    EXPECT_EQ(lastLogin(game)["credential"], "stale");
    EXPECT_EQ(game.disk().secrets.get(KOVI_LOGIN_DEFAULT_KEY), "stale");
    EXPECT_EQ(game.disk().preferences.getString(KOVI_LOGIN_DEFAULT_KEY), "");
    EXPECT_EQ(game.server.count(ENTER_LOBBY), 0);

    game.enterLobbyConnected();
    EXPECT_THAT(lastLogin(game), UnorderedElementsAre(Key("relogin_with_facebook_user"), Key("facebook_id"),
                                                      Key("facebook_name"), Key("package")));
}

TEST(Login, AMalformedReplyChangesNothing) {
    // An empty list, text for a number, a null and a level out of range. One bad field must make
    // the whole reply void, so that neither a user nor a credential is taken from it.
    for (const Json& fault : {Json{{"bet_per_line", Json::array()}}, Json{{"coins", "many"}}, Json{{"level", nullptr}},
                              Json{{"level", 1000000}}}) {
        SCOPED_TRACE(fault.dump());
        Game game;
        game.server.patch(LOGIN, fault);
        game.tapWhenReady("later");
        game.advance(1s);
        EXPECT_TRUE(game.log.contains("malformed cmd \nlogin"));
        EXPECT_FALSE(User::getInstance().user_id);
        EXPECT_FALSE(game.disk().secrets.get(KOVI_LOGIN_DEFAULT_KEY));
    }
}

TEST(Login, AReplyThatNeverComesEndsInANewLogin) {
    for (const auto command : {LOGIN, ENTER_LOBBY}) {
        SCOPED_TRACE(command);
        Game game;
        game.enterLobby();
        game.restart();
        game.server.ignore(command);
        game.advance(10s);
        EXPECT_FALSE(game.shows<LobbyScene>());

        game.server.reset(command);
        game.await<LobbyScene>();
        // The extra minute would reveal a further attempt. The three logins are the first run's,
        // the unanswered one after the restart and its replacement.
        game.advance(60s);
        EXPECT_EQ(game.server.count(LOGIN), 3);
    }
}

TEST(Login, SavedBonusesOutlastARestartAndDamagedRecordsCountAsNone) {
    Game game;
    game.enterLobby();
    LoginControl::getInstance().saveBonus(3, {.bonus_game_id = 9, .count = 2, .items = {500}, .win = 40});
    // Broken off JSON here, and below valid JSON whose items are no list. Both must read like
    // bonus 5, which was never saved.
    game.disk().database.sqliteSetValueForKey("spin_index", "{\"theme_id\":", "spinindex.db");
    game.disk().database.sqliteSetValueForKey("bonus_game_data4", "{\"items\":7}", "spinindex.db");

    game.restart();
    game.enterLobby();
    EXPECT_FALSE(lastLogin(game).contains("spin_ack"));
    EXPECT_EQ(LoginControl::getInstance().getBonus(3).value().win, 40);
    EXPECT_FALSE(LoginControl::getInstance().getBonus(4));
    EXPECT_FALSE(LoginControl::getInstance().getBonus(5));
}

TEST(Login, NoSecretReachesTheDebugLogOfAWholeRun) {
    Game game;
    std::set<std::string> secrets;
    // Credentials are noted as the replies pass, since a later login may bring a new one.
    const auto noteCredential = [&](Json& reply) {
        if (reply.contains("credential")) secrets.insert(reply["credential"].get<std::string>());
    };
    game.server.edit(LOGIN, noteCredential);
    game.server.edit("facebook_connect", noteCredential);
    game.enterEmptyScene();

    Facebook::getInstance().login();
    game.tapWhenReady("sheet/confirm");
    game.advance(3s);
    PurchaseControl::getInstance().buy(kovi::getStoreItems()(1).item);
    game.tapWhenReady("sheet/confirm");
    game.advance(3s);
    secrets.insert(game.lastSent("iab_verify").get<std::string>());
    // With line breaks around it the ID matches only as an entry of its own, not as part of a
    // longer text.
    secrets.insert("\n" + Facebook::getInstance().getUserID() + "\n");
    // Taken from the first login, because those with a credential no longer carry the duid.
    secrets.insert(game.server.sent(LOGIN).front()["duid"].get<std::string>());
    game.server.cut();
    game.server.restore();
    game.await<LobbyScene>();
    game.restart();
    game.enterLobby();

    // Three secrets are added by hand above, so at least two credentials must have been noted.
    // This and the next check keep the loop from passing on an empty set or an empty log.
    ASSERT_GE(secrets.size(), 5u);
    ASSERT_TRUE(game.log.contains("20+10=30"));
    // Field names are searched for as well, which would catch a message logged whole even if its
    // values were not among those noted.
    secrets.insert({"credential", "bet_per_line", "token", "Token", "signature"});
    for (const std::string& secret : secrets) EXPECT_FALSE(game.log.contains(secret)) << secret;
}

}  // namespace
}  // namespace valtoria
