/*
 * Drives `Facebook` against a fake network that records each request with its callback and answers
 * nothing by itself. A test starts a game for one target, calls a method of `Facebook`, inspects
 * the newest recorded call and then plays the network by running its `answer` with a code, 0 for
 * success, and a text. An answer may make `Facebook` send its next request at once, so `last()`
 * can mean a different call afterwards.
 */
#include "native/Platform.h"
#include "src/UI/common/LoadingDialog.h"
#include "src/plugins/Facebook.h"
#include "tests/support/Game.h"

namespace valtoria {
namespace {

using native::ServiceCallback;
using native::Target;

/// Both agents of a network that answers only when the test does.
struct SilentNetwork : native::SocialAgent, native::WP8Facebook {
    struct Call {
        std::string kind;
        Json parameters;
        ServiceCallback answer;
    };

    void login(const std::string&, ServiceCallback callback) override { note("login", {}, callback); }
    void logout() override { loggedIn = false; }
    bool isLoggedIn() const override { return loggedIn; }
    void setSessionListener(ServiceCallback) override {}
    std::string getSDKVersion() const override { return version; }

    void api(const std::string& path, native::GraphMethod, const Json& data, ServiceCallback callback) override {
        note(path, data, callback);
    }
    void appRequest(const Json& data, ServiceCallback callback) override { note("request", data, callback); }
    bool canPresentDialog(const Json&) const override { return canPresent; }
    void dialog(const Json& data, ServiceCallback callback) override { note("dialog", data, callback); }

    // The text overloads parse their argument and record it as JSON, so calls to either agent are
    // checked in the same way. The kind is "api" here because the path is inside the text.
    void api(const std::string& text, ServiceCallback callback) override { note("api", Json::parse(text), callback); }
    void appRequest(const std::string& text, ServiceCallback callback) override {
        appRequest(Json::parse(text), callback);
    }
    bool canPresentDialog(const std::string&) const override { return canPresent; }
    void dialog(const std::string& text, ServiceCallback callback) override { dialog(Json::parse(text), callback); }

    void note(std::string kind, Json data, ServiceCallback callback) { calls.push_back({kind, data, callback}); }

    // A deque keeps its elements in place when it grows at the end. An answer that sends a further
    // request appends here while the callback of an earlier element is still running, and a vector
    // could move that callback away under it.
    std::deque<Call> calls;
    std::string version = "4.1.2";
    bool loggedIn = false;
    bool canPresent = true;
};

class SocialRequests : public testing::Test {
protected:
    Facebook& start(Target target) {
        game.emplace(GameOptions{.target = target, .configure = [](Config& config) {
                                     config.FacebookLink = "77";
                                     config.settings["FacebookAppLinkPrefix"] = "https://links.example/";
                                     config.settings["googlePlayAddress"] = "https://store.example";
                                     config.settings["shareLevelUpPicture"] = "https://art.example/up.jpg";
                                 }});
        app().platform().services.social = &network;
        app().platform().services.wp8Social = &network;
        game->enterEmptyScene();
        network.loggedIn = true;
        return Facebook::getInstance();
    }

    SilentNetwork::Call& last() { return network.calls.back(); }

    // Builds the answer to a friends request with ids from `first` to `first + count - 1`:
    // `page(50, 49)` holds 50 to 98. Id 1 alone is marked as a silhouette, which gives a test one
    // friend whose picture must be left out.
    static std::string page(int first, int count) {
        Json people = Json::array();
        for (int id = first; id < first + count; ++id) {
            const Json picture{{"url", "http://pictures/x"}, {"is_silhouette", id == 1}};
            people.push_back({{"id", std::to_string(id)}, {"name", "N"}, {"picture", {{"data", picture}}}});
        }
        return Json{{"data", people}}.dump();
    }

    // Declared before the game so that it is destroyed after it, since the services keep a pointer
    // to it.
    SilentNetwork network;
    std::optional<Game> game;
};

TEST_F(SocialRequests, FriendsComeInPagesUntilOneIsShort) {
    Facebook& facebook = start(Target::android);
    facebook.requestFriends();
    // Taken before the first answer: both pages have to reach the list that is already handed out.
    const auto friends = facebook.getFriends();
    // A full page of 50 asks for the next from offset 50. The 49 that follow are fewer than the
    // limit, so paging ends after two calls with 99 friends.
    last().answer(0, page(0, 50));
    EXPECT_EQ(last().parameters, (Json{{"fields", "id,name,picture"}, {"limit", 50}, {"offset", 50}}));
    last().answer(0, page(50, 49));

    EXPECT_EQ(network.calls.size(), 2);
    ASSERT_EQ(friends->size(), 99);
    EXPECT_EQ((*friends)[0].picture, "http://pictures/x");
    EXPECT_EQ((*friends)[1].picture, "");
}

TEST_F(SocialRequests, StaleAndMalformedPagesAreDropped) {
    Facebook& facebook = start(Target::android);
    facebook.requestFriends();
    facebook.requestFriends();
    // The second request makes the first one stale. Its full page would otherwise add 50 friends
    // and send a third call.
    network.calls.front().answer(0, page(0, 50));
    for (const char* broken : {"{", "[1]", R"({"data": 3})", R"({"data": [{"id": "1"}, {"name": "no id"}]})"}) {
        last().answer(0, broken);
    }
    last().answer(1, page(0, 3));
    EXPECT_EQ(network.calls.size(), 2);
    EXPECT_TRUE(facebook.getFriends()->empty());
}

TEST_F(SocialRequests, AFailedProfileUndoesTheLogin) {
    Facebook& facebook = start(Target::android);
    // A failure code with a good profile, a text that is not JSON and a profile without an id must
    // each leave the player logged out.
    for (const auto& [code, profile] : {std::pair{1, R"({"id": "5"})"}, {0, "no json"}, {0, R"({"name": "A"})"}}) {
        network.loggedIn = false;
        ASSERT_TRUE(facebook.login());
        network.loggedIn = true;
        // Answering the login sends the profile request, so the next `last()` is that one, and the
        // spinner stays up between the two.
        last().answer(0, "");
        EXPECT_TRUE(game->shows<LoadingDialog>());
        last().answer(code, profile);

        EXPECT_FALSE(game->shows<LoadingDialog>());
        EXPECT_FALSE(facebook.isLoggedIn()) << profile;
        EXPECT_EQ(game->server.count("facebook_connect"), 0);
    }
}

TEST_F(SocialRequests, OneVersionOfTheKitInvitesByDialog) {
    Facebook& facebook = start(Target::android);
    facebook.invite();
    // Version 4.1.2, the fake's default, gets the dialog, with a link made of the prefix and
    // `FacebookLink`.
    EXPECT_EQ(last().parameters, (Json{{"dialog", "inviteDialog"}, {"link", "https://links.example/77"}}));

    network.version = "4.1.3";
    facebook.invite();
    EXPECT_EQ(last().kind, "request");
    last().answer(0, R"({"to": ["31337"]})");
    EXPECT_FALSE(game->log.contains("31337"));
}

TEST_F(SocialRequests, AShareReportsBackWhateverItsResultButOnlyIfItWasShown) {
    Facebook& facebook = start(Target::android);
    int done = 0;
    network.canPresent = false;
    facebook.shareLevelUp(12, [&] { ++done; });
    EXPECT_TRUE(network.calls.empty());

    network.canPresent = true;
    facebook.shareLevelUp(12, [&] { ++done; });
    EXPECT_EQ(last().parameters, (Json{{"description", "Click here to follow my progress!"},
                                       {"dialog", "shareOpenGraph"},
                                       {"picture111", "https://art.example/up.jpg"},
                                       {"action_type", "pelorix:reach"},
                                       {"caption", "Yay! Level 12"},
                                       {"preview_property_name", "pelorix:level"},
                                       {"link", "https://store.example/store/apps/details?id=com.pelorix.slots"}}));
    // Still 0 after two shares: the one that could not be shown did not run its callback, and the
    // other waits for its answer.
    EXPECT_EQ(done, 0);
    last().answer(1, "cancelled");
    EXPECT_EQ(done, 1);
}

TEST_F(SocialRequests, ALoginCallsBackUnderItsSpinnerAndTakesWhateverProfileComes) {
    Facebook& facebook = start(Target::android);
    const auto logIn = [&](std::string_view profile, int code) {
        network.loggedIn = false;
        // Stays false both when the callback does not run and when it runs without the spinner.
        bool underSpinner = false;
        EXPECT_TRUE(facebook.login([&] { underSpinner = game->shows<LoadingDialog>(); }));
        network.loggedIn = true;
        last().answer(0, "{}");
        EXPECT_EQ(last().kind, "me");
        last().answer(code, std::string{profile});
        game->frame();
        EXPECT_FALSE(game->shows<LoadingDialog>());
        return underSpinner;
    };
    EXPECT_TRUE(logIn(R"({"id": "5", "name": "Ann"})", 0)) << "the spinner goes after the callback";
    EXPECT_EQ(facebook.getUserID(), "5");
    EXPECT_EQ(facebook.getName(), "Ann");

    // A failure code undoes the login and skips the callback, yet the name is taken over, while
    // the id of the earlier login stays.
    EXPECT_FALSE(logIn(R"({"name": "Bea", "gender": "male"})", 1));
    EXPECT_EQ(facebook.getName(), "Bea");
    EXPECT_FALSE(network.loggedIn);
    EXPECT_EQ(facebook.getUserID(), "5");
}

TEST_F(SocialRequests, WindowsPhoneTakesEverythingAsOneText) {
    Facebook& facebook = start(Target::wp8);
    facebook.getMe();
    EXPECT_EQ(last().parameters, (Json{{"path", "me"}, {"method", 0}}));
    facebook.requestFriends();
    EXPECT_EQ(last().parameters["data"]["limit"], 50);
    facebook.invite();
    EXPECT_EQ(last().kind, "request");

    facebook.shareTournament(3, "BUFFALO");
    EXPECT_EQ(last().parameters["caption"], "I just won No.3 in BUFFALO tournament");
    EXPECT_EQ(last().parameters["preview_property_name"], "I won a new tournament");
    last().answer(0, "");
}

}  // namespace
}  // namespace valtoria
