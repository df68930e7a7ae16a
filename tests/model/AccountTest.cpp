/*
 * Walks the game through linking, unlinking and declining a Facebook account, and checks the
 * requests sent, the stored secrets, the coins and the dialogs left on screen. The flow runs from
 * a button in the settings or on the choice screen to the social sheet, from there to the server,
 * and back into the User and Facebook singletons. The AccountOnPhone tests run once for each of
 * two phone targets, while the plain tests build a Game of their own. Game steps must come before
 * the checks, because replies and dialogs take game time to arrive.
 */
#include "native/services/PracticeFriends.h"
#include "src/Common/Secrets.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Model/User.h"
#include "src/UI/common/Dialog.h"
#include "src/UI/common/LoadingDialog.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/FacebookDialog.h"
#include "src/UI/login/FacebookLoginScene.h"
#include "src/UI/login/FacebookTip.h"
#include "src/UI/login/LoginScene.h"
#include "src/plugins/Facebook.h"
#include "tests/model/OpenSettings.h"

namespace valtoria {
namespace {

using native::kPracticePlayer;
using native::Target;

// Holds the practice player's id after a link, even one that asks for a new login, and must be
// empty after a logout.
constexpr const char* kSocialIdKey = "kovi_cache_facebook_id";

// Returns once the server has counted the request, which says nothing about the reply being
// handled, so callers advance or await before they check the outcome. The count is not reset here:
// in a game that has linked before, the wait could end at once.
void connectFromSettings(Game& game) {
    openSettings(game);
    game.tap("node/connect");
    game.tapWhenReady("sheet/confirm");
    game.until([&] { return game.server.count("facebook_connect") > 0; });
}

// Taps the same node as connectFromSettings, but expects a connected player, for whom it opens
// FacebookTip with its logoutLayer buttons instead of the sheet.
void openLogoutTip(Game& game) {
    openSettings(game);
    game.tap("node/connect");
    game.advance(0.5s);
}

class AccountOnPhone : public testing::TestWithParam<Target> {
protected:
    Game game{{.target = GetParam()}};
};

// GoogleTest needs a distinct suffix for each parameter. Whatever is not wp8 is called "android"
// here, so a third target would clash until it gets a name of its own.
INSTANTIATE_TEST_SUITE_P(, AccountOnPhone, testing::Values(Target::android, Target::wp8),
                         [](const auto& info) { return info.param == Target::wp8 ? "wp8" : "android"; });

TEST_P(AccountOnPhone, TheSocialChoiceLogsInByTheSocialIdAndBringsTheFriends) {
    game.enterLobbyConnected();
    const Json login = game.lastSent("login");
    EXPECT_EQ(login["facebook_id"], kPracticePlayer.id);
    EXPECT_EQ(login["facebook_name"], kPracticePlayer.name);
    EXPECT_EQ(login["relogin_with_facebook_user"], 1);

    openSettings(game);
    game.shot("settings-connected");
    EXPECT_EQ(game.text("node/name"), kPracticePlayer.name);
    EXPECT_TRUE(game.showsPicture("options/logout.png"));
    EXPECT_EQ(Facebook::getInstance().getFriends()->size(), native::kPracticeFriends.size());
    // The player is connected already, so asking for another login is refused.
    EXPECT_FALSE(Facebook::getInstance().login());
}

TEST_P(AccountOnPhone, AGuestLinksAndUnlinks) {
    game.enterLobby();
    // Read after the login has set the balance, so that the link's reward is the only difference
    // measured below.
    const Coins before = User::getInstance().coins;
    connectFromSettings(game);
    game.advance(1s);
    const Json linked = game.server.lastReceived("facebook_connect");
    EXPECT_EQ(User::getInstance().coins, before + linked["first_fb_connect_reward"].get<Coins>());
    EXPECT_EQ(kovi::readSecret(kSocialIdKey), kPracticePlayer.id);
    // The link's credential takes the place of the one that the guest logged in with.
    EXPECT_EQ(kovi::readSecret(KOVI_LOGIN_DEFAULT_KEY), linked["credential"].get<std::string>());
    EXPECT_FALSE(game.shows<LoadingDialog>());
    // Both the credential and the social id must stay out of the log.
    EXPECT_FALSE(game.log.contains(linked["credential"].get<std::string>()));
    EXPECT_FALSE(game.log.contains(kPracticePlayer.id));

    openLogoutTip(game);
    game.shot("logout-tip");
    // The back key must not close this tip: the next tap still needs its cancel button.
    game.back();
    game.tap("logoutLayer/cancel");
    EXPECT_FALSE(game.shows<FacebookTip>());
    EXPECT_EQ(game.server.count("facebook_logout"), 0);

    openLogoutTip(game);
    game.tap("logoutLayer/logout");
    game.await<FacebookLoginScene>();
    EXPECT_EQ(game.lastSent("facebook_logout")["duid"], LoginControl::getInstance().getSysInfo().duid);
    EXPECT_FALSE(Facebook::getInstance().isLoggedIn());
    EXPECT_FALSE(kovi::readSecret(kSocialIdKey));
    EXPECT_FALSE(kovi::readSecret(KOVI_LOGIN_DEFAULT_KEY));
    // With both secrets gone, this passes only if a player who has logged out can get in again.
    game.enterLobby();
}

TEST(Account, ACancelledSocialLoginLeavesTheChoiceOpen) {
    Game game;
    game.reachChoice();
    game.advance(1s);
    game.shot("choice");
    game.tap("connect");
    game.until([&] { return game.canTap("sheet/cancel"); });
    game.shot("social-sheet");
    game.tapWhenReady("sheet/cancel");
    game.await<Dialog>();
    game.advance(1s);
    game.shot("choice-refused");
    game.tap("ok");
    // Neither the cancelled sheet nor the dialog after it may log the player in behind their back.
    EXPECT_EQ(game.server.count("login"), 0);

    game.enterLobby();
    EXPECT_EQ(game.lastSent("login")["relogin_with_local_user"], 1);
    EXPECT_FALSE(game.lastSent("login").contains("facebook_id"));
}

TEST(Account, ChoosingAgainAfterARestartFetchesTheSocialId) {
    Game game;
    game.enterLobbyConnected();
    // Only the credential is removed. The stored social id is left alone, and the login after the
    // restart must still carry it.
    kovi::removeSecret(KOVI_LOGIN_DEFAULT_KEY);
    game.restart();
    game.enterLobbyConnected();
    EXPECT_EQ(game.lastSent("login")["facebook_id"], kPracticePlayer.id);
}

TEST(Account, ALinkThatNeedsANewLoginStoresNoCredential) {
    Game game;
    game.enterLobby();
    const auto credential = kovi::readSecret(KOVI_LOGIN_DEFAULT_KEY);
    const Coins before = User::getInstance().coins;
    // The reply mixes both outcomes: need_relogin sends the player to the login scene, yet the
    // reward of 5 still counts. The credential "other" differs from the stored one, so that
    // storing it by mistake would show.
    game.server.answer("facebook_connect", [](const Json&) {
        return Json{{"need_relogin", 1}, {"credential", "other"}, {"first_fb_connect_reward", 5}};
    });
    connectFromSettings(game);
    game.await<LoginScene>();

    EXPECT_EQ(kovi::readSecret(KOVI_LOGIN_DEFAULT_KEY), credential);
    EXPECT_EQ(kovi::readSecret(kSocialIdKey), kPracticePlayer.id);
    EXPECT_EQ(User::getInstance().coins, before + 5);
    // The one login is that of enterLobby; reaching the login scene has not sent a second by now.
    EXPECT_EQ(game.server.count("login"), 1);
}

TEST(Account, ASpinnerGoesWhenNoReplyCanCome) {
    Game game;
    game.enterLobby();
    game.server.ignore("facebook_connect");
    game.server.ignore("facebook_logout");
    connectFromSettings(game);
    game.advance(5s);
    game.shot("sync");
    EXPECT_TRUE(game.showsText("sync your facebook account..."));
    // An ignored request leaves the spinner up at 5 seconds, and it must give up by itself within
    // the 15 that follow.
    game.until([&] { return !game.shows<LoadingDialog>(); }, 15s);

    Facebook::getInstance().logout();
    game.advance(1s);
    EXPECT_TRUE(game.showsText("logout facebook account..."));
    // A lost connection ends the wait at once: 0.1 seconds is far too short for the spinner to
    // have timed out.
    game.server.cut();
    game.advance(0.1s);
    EXPECT_FALSE(game.shows<LoadingDialog>());
}

TEST(Account, ASocialFeaturePromptsAGuestToConnect) {
    Game game;
    game.enterEmptyScene();
    // The callback would mean that the level-up was shared, which a guest who only sees the prompt
    // must not reach.
    Facebook::getInstance().shareLevelUp(5, [] { ADD_FAILURE() << "nothing was shared"; });
    game.advance(0.5s);
    game.shot("connect-prompt");
    EXPECT_TRUE(game.showsText("50,000"));
    game.back();
    game.advance(0.3s);
    EXPECT_FALSE(game.shows<FacebookDialog>());

    // Inviting friends leads to the same prompt. This time it is accepted, so it must go on to the
    // sheet, link the account and close.
    Facebook::getInstance().invite();
    game.tapWhenReady("tuo/collect");
    game.tapWhenReady("sheet/confirm");
    game.advance(1s);
    EXPECT_FALSE(game.shows<FacebookDialog>());
    EXPECT_EQ(game.lastSent("facebook_connect")["facebook_name"], kPracticePlayer.name);
}

TEST(Account, TheDesktopHasNoSocialNetwork) {
    Game game{{.target = Target::desktop}};
    game.reachChoice();
    game.tapWhenReady("connect");
    game.advance(1s);
    EXPECT_FALSE(game.shows("sheet"));
    game.enterLobby();
    // Without a social network there is no session to end, so not even a direct call may reach the
    // server.
    Facebook::getInstance().logout();
    EXPECT_EQ(game.server.count("facebook_logout"), 0);
}

}  // namespace
}  // namespace valtoria
