/*
 * Tests the gifts between friends from the lobby's badge through the dialog to the server's
 * ledger. The Friends fixture patches the server's answers and then enters the lobby as a
 * connected player, so each test starts with the list it needs. Some tests tap their way through
 * the dialog, while others send requests directly to check that the server refuses what the dialog
 * would not offer. The rest cover when the list is fetched again, what happens to records that
 * cannot be read and how the state is dropped for another player.
 */
#include "src/Controllers/friends/GiftControl.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Model/PurchaseVerifyReply.h"
#include "src/Themes/init.h"
#include "src/UI/friends/GiftDialog.h"
#include "src/UI/login/FacebookDialog.h"
#include "src/UI/play/PlayScene.h"
#include "tests/lobby/Lobby.h"
#include "tests/support/Robot.h"

namespace valtoria {
namespace {

constexpr Vec2 kSendTab{200, 412};
constexpr Vec2 kCollectTab{410, 412};

Json gift(int id, const char* sender, const char* type = "coin", int count = 500) {
    return {{"giftid", id}, {"facebook_id", sender}, {"type", type}, {"count", count}};
}

/// The lobby of a player with friends. The server's first gifts are coins (1, 2, 4) and free spins (3, 5).
class Friends : public Lobby {
public:
    explicit Friends(const Json& giftList = Json::object(), int level = 50) : Lobby({.batchSize = 1}) {
        server.core().setUp({.level = level});  // far from the next level and its dialog
        // The answers are patched before the lobby is entered, because the list is fetched on the
        // way in: the badge shows its number before the dialog is opened. An empty object leaves
        // the server's own five gifts in place.
        server.patch("get_gift_list", giftList);
        server.patch("enter_lobby", {{"total_bonus", nullptr}});
        app().preferences().setBool("isNewUser", false);
        enterLobbyConnected();
        settle();
    }

    void open() { tapAndWait("gifts"); }

    void tapAndWait(std::string_view path) {
        tapWhenReady(path);
        advance(0.7s);
    }

    void search(std::string_view text) {
        tap("cha1");
        tap("textField");
        type(text);
        key(Key::enter);
    }

    // Counts the rows by their tick boxes, so it follows both the search and the gifts already
    // sent.
    int friendsListed() const { return static_cast<int>(all("tick").size()); }
};

TEST(Gifts, AGuestIsAskedToConnect) {
    Lobby game;
    game.arrive();
    game.tap("gifts");
    EXPECT_TRUE(game.shows<FacebookDialog>());
    // The guest is stopped before any request goes out.
    EXPECT_EQ(game.server.count("get_gift_list"), 0);
}

TEST(Gifts, CoinsArePaidOnceAndTheRowsCloseUp) {
    Friends game;
    EXPECT_EQ(game.text("gifts/number"), "5");
    game.open();
    game.shot("gifts-collect");
    const Coins before = game.coins();
    // The place of the second row is kept, since the third gift has to move up into it once the
    // second is gone.
    const float secondRow = game.get("gift2").position().y;

    game.tapAndWait("gift2/collect");
    EXPECT_EQ(game.coins(), before + 5000);
    EXPECT_EQ(game.ledger(), game.coins());
    EXPECT_NEAR(game.get("gift3").position().y, secondRow, 0.01);
    EXPECT_EQ(game.text("tishi"), "4");
    EXPECT_EQ(game.text("gifts/number"), "4");
    // The daily allowance is ten gifts, and one has just been used.
    EXPECT_EQ(game.text("notice"), "You can accept 9 more coin gifts today.");

    // These requests go past the dialog. The first repeats a gift already paid and the second asks
    // for coins from a gift of free spins; the ledger must move for neither.
    kovi::qelt().send("collect_gift_coin", {{"giftid", 2}});
    kovi::qelt().send("collect_gift_coin", {{"giftid", 3}});
    game.advance(1s);
    EXPECT_EQ(game.ledger(), before + 5000);
}

TEST(Gifts, ALongListScrollsToItsLastGift) {
    Json gifts = Json::array();
    for (int id = 81; id <= 89; ++id) gifts.push_back(gift(id, id % 2 == 0 ? "9001" : "9002"));
    Friends game(Json{{"gift_list", gifts}});
    game.open();
    EXPECT_EQ(game.text("tishi"), "9");
    // The ninth row lies outside the visible part of the list until the two drags, of 240 points
    // each, have brought it up.
    EXPECT_FALSE(game.canTap("gift89/collect"));
    for (int drag = 0; drag < 2; ++drag) game.drag({400, 100}, {400, 340}, 0.5s);
    game.advance(1s);
    game.shot("gifts-many");
    const Coins before = game.coins();
    game.tapAndWait("gift89/collect");
    EXPECT_EQ(game.coins(), before + 500);
    EXPECT_EQ(game.text("tishi"), "8");
}

TEST(Gifts, FreeSpinsArePlayedInTheThemePickedAndAnotherGiftIsOfferedAfterThem) {
    Friends game;
    game.open();
    game.tapAndWait("gift3/collect");
    game.advance(1s);
    game.shot("gifts-picker");
    // Tapping the gift only opens the picker. The request waits for a machine, as it has to name
    // one.
    EXPECT_EQ(game.server.count("collect_gift_freespin"), 0);
    // The ten results serve the runs of both gifts. The first is a win, so that the first run has
    // something to collect.
    for (int spin = 0; spin < 10; ++spin) game.server.core().forceFeature(spin == 0 ? "win" : "loss");
    const Coins before = game.coins();

    game.tap("themePicker/theme10");
    game.tapWhenReady("beituo/collect");
    game.tapWhenReady("group3/yes");
    // The first request is looked up by its place, because accepting the second gift has sent
    // another by now.
    EXPECT_EQ(game.server.sent("collect_gift_freespin").front(), (Json{{"giftid", 3}, {"theme_id", kLong}}));
    EXPECT_EQ(game.server.count("enter_theme"), 0);
    game.until([&] { return game.server.core().ledger().spins == 10; }, 120s);
    // The second gift is played on the machine that is already open, and its request carries -1 in
    // place of a theme.
    EXPECT_EQ(game.lastSent("collect_gift_freespin"), (Json{{"giftid", 5}, {"theme_id", -1}}));
    Robot robot(game, 1);
    robot.playToRest();
    EXPECT_GT(game.coins(), before);
    EXPECT_EQ(game.ledger(), game.coins());

    game.back();
    game.await<LobbyScene>();
    game.settle();
    // Two of the five gifts have been played.
    EXPECT_EQ(game.text("gifts/number"), "3");
}

/// A gift's run begins without the spin that leads into a machine's own free spins.
TEST(Gifts, FreeSpinsCanBePlayedOnEveryMachine) {
    for (const auto& [id, factory] : defaultRegistry()) {
        SCOPED_TRACE(fmt::format("theme {}", id));
        // A new game for each machine, so that gift 3 is there to be collected again and no state
        // is carried over.
        Friends game(Json::object(), 100);
        game.open();
        game.tapAndWait("gift3/collect");
        LobbyThemeControl::getInstance().openTheme(id);
        game.await<PlayScene>();

        Robot robot(game, 1);
        robot.onGlance = [&] {
            // Accepts the second gift when it is offered after the first run, which is why two
            // requests are expected below.
            if (game.canTap("group3/yes")) game.tap("group3/yes");
        };
        robot.playToRest();
        EXPECT_EQ(game.server.count("collect_gift_freespin"), 2);
        // A lower bound, since a machine may award more spins during the run.
        EXPECT_GE(game.server.core().ledger().spins, 10);
        EXPECT_EQ(robot.mismatch(), "");
    }
}

TEST(Gifts, TheLastOfTheAllowanceLeavesTheRestForTomorrow) {
    Friends game(Json{{"gift_chance_today", 1}});
    game.open();
    // Sending a gift back leaves the allowance alone: the one chance is still there for gift 1
    // afterwards.
    game.tapAndWait("gift3/giftback");
    EXPECT_EQ(game.lastSent("send_gift").at(0).at("type"), "freespin");
    EXPECT_FALSE(game.shows("gift3/giftback"));
    game.tapAndWait("gift1/collect");
    game.shot("gifts-tomorrow");
    // One of the five gifts has been collected, and the other four have to wait. Opening the
    // dialog again must not make them available.
    EXPECT_EQ(game.all("tomorrow").size(), 4U);
    EXPECT_FALSE(game.shows("youliwu/collect"));
    EXPECT_FALSE(game.shows("giftback"));

    game.tapAndWait("tuo1/cha");
    game.open();
    EXPECT_EQ(game.all("tomorrow").size(), 4U);
}

TEST(Gifts, FriendsAreSearchedTickedAndGiftedOnceADay) {
    Friends game(Json{{"gift_list", Json::array()}});
    // With nothing to collect, the dialog opens on the tab for sending.
    game.open();
    game.shot("gifts-send");
    game.tapAt(kCollectTab);
    game.shot("gifts-none");
    EXPECT_TRUE(game.shows("wuliwu"));
    EXPECT_FALSE(game.shows("notice"));
    game.tapAt(kSendTab);
    game.tapAndWait("senfreecoins");
    game.shot("gifts-friends");

    // The text is searched for as it stands. Read as a pattern, the dot would match every name and
    // the open bracket would be malformed. An empty text lists all twelve friends.
    for (const auto& [text, found] : {std::pair{".", 0}, {"[a", 0}, {"é", 0}, {"", 12}, {"AN", 2}}) {
        game.search(text);
        EXPECT_EQ(game.friendsListed(), found) << text;
        EXPECT_EQ(game.canTap("send"), found > 0) << text;
    }
    // Found friends start out ticked, so this tap clears them and leaves nobody to send to.
    game.tap("selectAll");
    EXPECT_FALSE(game.canTap("send"));
    game.tap("friend2/tick");
    EXPECT_TRUE(game.showsPicture("fuxuankuang0.png"));
    game.tap("send");
    EXPECT_EQ(game.lastSent("send_gift"), Json::parse(R"([{"facebook_id": "9007", "type": "coin"}])"));
    // A friend who has been given a gift leaves the list for the day, so one of the two found
    // remains.
    EXPECT_EQ(game.friendsListed(), 1);
    EXPECT_TRUE(game.showsPicture("fuxuankuang1.png"));

    // The first step back leads from the friends to the tab, and only the second closes the
    // dialog.
    game.back();
    game.advance(1s);
    EXPECT_TRUE(game.shows("senfreecoins"));
    game.back();
    game.advance(1s);
    EXPECT_FALSE(game.shows<GiftDialog>());
}

TEST(Gifts, FriendsGiftBackAndTheServerKeepsTheDailyLimits) {
    Friends game;
    // Asks through the client's own control, then returns the raw answer, so that the tests below
    // see what the server says and not what the client makes of it.
    const auto fetch = [&] {
        GiftControl::getInstance().getGiftList();
        game.advance(1s);
        return game.server.lastReceived("get_gift_list");
    };
    game.open();
    game.tapAt(kSendTab);
    game.tapAndWait("senfreecoins");
    game.tapAndWait("send");
    // No friend has answered yet, so these are still the first five gifts.
    EXPECT_EQ(fetch()["gift_list"].size(), 5U);
    game.skipTime(5min);
    const Json list = fetch();
    EXPECT_EQ(list["sent_gift_list"].size(), 12U);
    EXPECT_GT(list["gift_list"].size(), 5U);

    // The same gifts are sent a second time on the same day. An unchanged list five minutes later
    // shows that they counted for nothing and that no friend answered them.
    kovi::qelt().send("send_gift", game.lastSent("send_gift"));
    game.skipTime(5min);
    EXPECT_EQ(fetch(), list);

    for (int day = 0; day < 3; ++day) {
        game.skipTime(24h);
        EXPECT_EQ(fetch()["sent_gift_list"].size(), 0U);
    }
    EXPECT_EQ(game.friendsListed(), 12);
    const Coins before = game.ledger();
    const Json waiting = fetch()["gift_list"];
    // Every waiting gift is asked for, whatever its type and however many there are. The server
    // stops at the allowance, so ten gifts of 5000 coins add 50000 to the ledger.
    for (const Json& each : waiting) kovi::qelt().send("collect_gift_coin", {{"giftid", each["giftid"]}});
    EXPECT_EQ(fetch()["gift_chance_today"], 0);
    EXPECT_EQ(game.ledger(), before + 10 * 5000);
    EXPECT_EQ(game.coins(), game.ledger());
}

TEST(Gifts, AListThatArrivesUnderTheOpenDialogPaysNoGiftThatIsGone) {
    // Gift 71 comes from a sender who is not among the friends and is shown as anonymous. Gift 73
    // has an unknown type and gets no row.
    Friends game(Json{{"gift_list", {gift(71, "nobody"), gift(72, "9001"), gift(73, "9001", "flowers")}}});
    game.open();
    EXPECT_EQ(game.text("gift71"), "an anonymous friendsent you 500 coins!");
    EXPECT_FALSE(game.shows("gift73"));
    // The new list drops gift 71 while its row is still on the screen. Collecting it must neither
    // pay nor send a request.
    game.server.push("get_gift_list",
                     {{"gift_list", {gift(72, "9001"), gift(74, "9002")}}, {"sent_gift_list", {"9002"}}});
    game.advance(0.1s);

    const Coins before = game.coins();
    game.tapAndWait("gift71/collect");
    EXPECT_EQ(game.coins(), before);
    EXPECT_EQ(game.server.count("collect_gift_coin"), 0);
    game.tapAndWait("gift72/collect");
    EXPECT_EQ(game.coins(), before + 500);
    // Both rows with which the dialog opened are gone, and the counter goes with them, although
    // the new list also holds gift 74.
    EXPECT_FALSE(game.shows("tishi"));
}

TEST(Gifts, ListsKeepTheRecordsThatCanBeRead) {
    Json unnumbered = gift(72, "9001");
    unnumbered["giftid"] = "seventy-two";
    // Each list mixes good records with ones that cannot be read. A bad one must cost only itself,
    // so gifts 71 and 73 keep their rows.
    Friends game(Json{{"gift_list", {gift(71, "9001"), unnumbered, Json("noise"), gift(73, "9002")}},
                      {"sent_gift_list", {"9001", Json::object(), "9002"}}});
    game.open();
    EXPECT_TRUE(game.shows("gift71") && game.shows("gift73"));
    EXPECT_EQ(std::ssize(game.all("collect")), 2);
    EXPECT_TRUE(game.log.contains("sent_gift_list"));
}

TEST(Gifts, EverySecondCloseWithinHalfAMinuteFetchesTheList) {
    Friends game;
    game.server.forget();
    // Each round adds about a second and a half to its pause. The second close follows the first
    // within thirty seconds and fetches. The third starts a new pair, but the fourth comes too
    // late for it and starts another, which the fifth completes.
    for (const auto& [pause, requests] : {std::pair{0s, 0}, {26s, 1}, {8s, 1}, {31s, 1}, {5s, 2}}) {
        game.advance(pause);
        game.open();
        game.tapAndWait("tuo1/cha");
        EXPECT_EQ(game.server.count("get_gift_list"), requests);
    }
}

TEST(Gifts, ANewVipLevelFetchesTheListAfreshAndShowsOnTheHeader) {
    Friends game;
    game.server.forget();
    User& user = User::getInstance();
    const int level = user.vip_level;
    // The same level fetches nothing, a higher one fetches once, and hearing of that level again
    // adds no request.
    for (const auto& [vipLevel, requests] : {std::pair{level, 0}, {level + 1, 1}, {level + 1, 1}}) {
        const Json verdict{{"status", 0}, {"buy_coins", 0}, {"vip_level", vipLevel}};
        user.onPurchaseVerified(Field(verdict).as<PurchaseVerifyReply>());
        game.frame();
        EXPECT_EQ(game.server.count("get_gift_list"), requests) << vipLevel;
        EXPECT_EQ(game.text("vipLevel"), std::to_string(vipLevel));
    }
    EXPECT_EQ(game.server.lastSent("get_gift_list")["is_force_refresh"], 1);
}

TEST(Gifts, AnotherPlayerInheritsNone) {
    Friends game;
    // The new player's list is never answered, so a badge or an allowance seen below could only
    // come from the player before.
    game.server.ignore("get_gift_list");
    game.server.patch("login", {{"user_id", 4711}});
    game.server.cut();
    game.advance(1s);
    game.server.restore();
    game.until([] { return User::getInstance().user_id == "4711"; });
    game.advance(3s);
    game.await<LobbyScene>();
    EXPECT_FALSE(game.shows("gifts/number"));
    EXPECT_EQ(GiftControl::getInstance().giftChanceToday(), 0);
}

TEST(Gifts, OnlyAWebAddressIsFetchedAsAPicture) {
    // A path that is not a web address gives an empty string, so a name from a friend's record
    // cannot lead to one of the game's own resources.
    EXPECT_EQ(GiftControl::getFriendPicture({"1", "Eve", "theme_resource/theme10.zip"}), "");
    EXPECT_EQ(GiftControl::getFriendPicture({"1", "Eve", "https://example.org/eve"}), "https://example.org/eve");
}

}  // namespace
}  // namespace valtoria
