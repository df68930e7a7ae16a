/*
 * Runs purchases, a rewarded video and analytics against practice versions of the platform
 * services. A purchase goes from PurchaseControl or Adeasygo to the store's sheet, then to the
 * server as a receipt or trade, and the server's verdict decides whether it is credited and
 * consumed. Google Play and Amazon share the iab_verify command, while the Windows Phone store has
 * its own. Several tests finish by asking the store for unconsumed purchases, which must come up
 * empty once a verdict has been accepted.
 */
#include "native/OfflinePlatform.h"
#include "native/services/practice/PracticeServices.h"
#include "src/Controllers/store/ADSControl.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/User.h"
#include "src/plugins/Adeasygo.h"
#include "src/plugins/AmazonIAP.h"
#include "src/plugins/Applovin.h"
#include "src/plugins/Plugins.h"
#include "tests/support/Game.h"

namespace valtoria {
namespace {

using native::Target;

constexpr const char* kProduct = "com.pelorix.slots.150000.299";
constexpr const char* kTradesCommand = "qelt_cmd_adeasygo_verify";

/// Starts a purchase, answers the store's sheet with that button, and waits for what follows.
void buy(Game& game, const std::string& button, const std::string& prefix = "", std::string_view shot = {}) {
    PurchaseControl::getInstance().buy(kProduct, {}, prefix);
    // The picture needs a sheet that has finished opening, so it waits until the button can be
    // tapped.
    if (!shot.empty()) {
        game.until([&] { return game.canTap("sheet/" + button); });
        game.shot(shot);
    }
    game.tapWhenReady("sheet/" + button);
    game.advance(1s);
}

Json lastReceipt(const Game& game) {
    // The receipt travels as a string that holds JSON, so it has to be parsed a second time.
    return Json::parse(game.lastSent("iab_verify").get<std::string>());
}

/// Has the server accept every receipt, and give its data back.
void acceptReceipts(Game& game) {
    game.server.answer("iab_verify", [](const Json& receipt) {
        // The verdict is the receipt's own data with status 0 added, which the game takes as
        // accepted.
        Json verdict = Json::parse(receipt.get<std::string>())["data"];
        verdict["status"] = 0;
        return verdict;
    });
}

/// Whether the store hands in anything when asked for what was never consumed.
bool storeKeepsAPurchase(Game& game) {
    // Clears the earlier requests, so that the counts below cover only what the store hands in
    // now.
    game.server.forget();
    plugins::store()->reportUnconsumed();
    game.advance(1s);
    // Adding both commands lets one helper serve all the stores, whichever command they use.
    return game.server.count("iab_verify") + game.server.count(kTradesCommand) > 0;
}

TEST(GooglePlay, SellsWithThePlayersIdAsPayloadAndConsumesWhatIsVerified) {
    Game game;
    game.server.patch("login", {{"user_id", 42}});
    game.enterEmptyScene();
    acceptReceipts(game);
    buy(game, "cancel", "", "store-sheet");
    EXPECT_EQ(game.server.count("iab_verify"), 0);

    buy(game, "confirm");
    EXPECT_EQ(lastReceipt(game)["data"]["developerPayload"], "42");
    // The prefix goes in front of the player's id, so the payload changes from "42" to
    // "event2_42".
    buy(game, "confirm", "event2_");
    EXPECT_EQ(lastReceipt(game)["data"]["developerPayload"], "event2_42");
    EXPECT_FALSE(game.log.contains(lastReceipt(game)["data"]["orderId"].get<std::string>()));
    EXPECT_FALSE(storeKeepsAPurchase(game));
}

TEST(AmazonIAP, WrapsAPaidReportAsAReceiptAndConsumesWhatIsVerified) {
    Game game{{.configure = [](Config& config) { config.platform = "amazon"; }}};
    game.enterEmptyScene();
    acceptReceipts(game);
    buy(game, "cancel", "", "store-sheet-amazon");
    // None of these reports is a paid one with a product: they lack the right shape or the sku, or
    // give success as text. No receipt may come of them.
    for (const char* broken : {"", "[]", R"({"success": 1})", R"({"success": "yes", "sku": "s"})"}) {
        AmazonIAP::getInstance().paymentCallback(broken);
    }
    EXPECT_EQ(game.server.count("iab_verify"), 0);

    buy(game, "confirm");
    EXPECT_EQ(lastReceipt(game)["data"]["productId"], kProduct);
    EXPECT_FALSE(storeKeepsAPurchase(game));

    // The sku becomes productId and unknown fields such as "more" are kept, but success itself is
    // left out of the receipt.
    AmazonIAP::getInstance().paymentCallback(R"({"success": 1, "sku": "s", "more": [1]})");
    EXPECT_EQ(lastReceipt(game),
              Json::parse(R"({"data": {"productId": "s", "more": [1]}, "platform": "amazon", "signature": ""})"));
}

class WindowsPhoneStore : public testing::Test {
protected:
    WindowsPhoneStore() { game.enterEmptyScene(); }

    void giveVerdicts(Json verdict) {
        // The request is an array with the list of trades first and the device id second. Each
        // verdict has to name the trade it judges, so the number is copied from the request; the
        // lambda is mutable because it writes to its own copy of the verdict.
        game.server.answer(kTradesCommand, [verdict](const Json& request) mutable {
            verdict["trade_no"] = request[0][0]["trade_no"];
            return Json::array({verdict});
        });
    }

    // The configured goods id is what a trade must carry as goods_id.
    Game game{{.target = Target::wp8, .configure = [](Config& config) { config.settings["easygoGoodsId"] = "coins"; }}};
};

TEST_F(WindowsPhoneStore, AVerifiedTradeIsCreditedAndClosed) {
    const Coins before = User::getInstance().coins;
    giveVerdicts({{"status", 0}, {"productId", kProduct}, {"buy_coins", 150'000}});
    buy(game, "cancel", "", "store-sheet-wp8");
    EXPECT_EQ(game.server.count(kTradesCommand), 0);

    buy(game, "confirm");
    const Json trade = game.lastSent(kTradesCommand)[0][0];
    EXPECT_EQ(trade["goods_id"], "coins");
    EXPECT_EQ(trade["product_id"], kProduct);
    EXPECT_EQ(game.lastSent(kTradesCommand)[1], game.platform().services().easygo.easygoDUID());
    // The amount comes from the verdict's buy_coins and not from the product's name.
    EXPECT_EQ(User::getInstance().coins, before + 150'000);
    EXPECT_FALSE(game.log.contains(trade["trade_no"].get<std::string>()));
    EXPECT_FALSE(storeKeepsAPurchase(game));
}

// Cancelling reports a code other than 0 without asking the server, while both paid trades report
// the server's status 7. That status also keeps the 150,000 coins in the verdict from being
// credited.
TEST_F(WindowsPhoneStore, WhoeverBuysHearsOfAFailureOrTheVerdict) {
    const Coins before = User::getInstance().coins;
    giveVerdicts({{"status", 7}, {"buy_coins", 150'000}});
    std::vector<int> heard;
    for (const char* button : {"sheet/cancel", "sheet/confirm"}) {
        // The callback refers to a local vector, so each purchase has to finish within the test.
        Adeasygo::getInstance().buy(kProduct, "", [&](int code, const std::string&) { heard.push_back(code); });
        game.tapWhenReady(button);
        game.advance(1s);
    }
    const Json paidWithoutType = game.lastSent(kTradesCommand)[0][0];
    Adeasygo::getInstance().buy(kProduct, Adeasygo::PayType::Paypal,
                                [&](int code, const std::string&) { heard.push_back(code); });
    game.tapWhenReady("sheet/confirm");
    game.advance(1s);
    EXPECT_THAT(heard, testing::ElementsAre(testing::Ne(0), 7, 7));
    Json paidByPaypal = game.lastSent(kTradesCommand)[0][0];
    // Each trade has its own number. Making the two equal lets the comparison cover every other
    // field.
    paidByPaypal["trade_no"] = paidWithoutType["trade_no"];
    EXPECT_EQ(paidByPaypal, paidWithoutType) << "the pay type is not sent";
    EXPECT_EQ(User::getInstance().coins, before);
}

TEST_F(WindowsPhoneStore, ATradeWithoutAVerdictIsSentOnceAfterEveryLogin) {
    game.server.ignore(kTradesCommand);
    buy(game, "confirm");
    // Losing the connection and getting it back brings a new login, which sends the open trade
    // once more: one request from the purchase and one from this login make 2. The restart below
    // adds the third, so the trade must also outlive the running game.
    game.server.cut();
    game.server.restore();
    game.advance(3s);
    EXPECT_EQ(game.server.count(kTradesCommand), 2);

    game.restart();
    game.enterLobby();
    game.advance(1s);
    EXPECT_EQ(game.server.count(kTradesCommand), 3);
}

TEST(Applovin, ReportsOnlyAVideoThatWasWatchedToItsEnd) {
    Game game;
    game.server.patch("login", {{"video_left_times", 0}});
    game.enterEmptyScene();
    Applovin& videos = Applovin::getInstance();
    EXPECT_FALSE(videos.is_ready());
    videos.preload();
    game.until([&] { return videos.is_ready(); }, 1s);

    // A reference to the controller's own counter, so later reads see what the video does to it.
    int& left = ADSControl::getInstance().video_left_times;
    left = 2;
    videos.show();
    game.tapWhenReady("sheet/close");
    // No second preload is called for: after a video closes, the next one loads by itself.
    game.until([&] { return videos.is_ready(); }, 1s);
    EXPECT_EQ(left, 2);

    videos.show();
    game.advance(1s);
    game.shot("video-sheet");
    game.advance(native::PracticeVideo::kLength);
    // The sheet may have gone by itself at the end of the video, so it is closed only if it still
    // shows.
    if (game.shows("sheet")) game.tapWhenReady("sheet/close");
    game.advance(0.2s);
    EXPECT_EQ(left, 1);
}

TEST(Services, AnalyticsRunsOnAndroidOnlyAndTheDesktopHasNoStore) {
    for (const Target target : {Target::android, Target::wp8, Target::desktop}) {
        // Each target gets a fresh game, destroyed before the next one starts, so a session count
        // of 1 cannot come from an earlier round.
        Game game{{.target = target}};
        game.enterEmptyScene();
        EXPECT_EQ(game.platform().services().analytics.sessions(), target == Target::android ? 1 : 0);
        EXPECT_EQ(plugins::store() == nullptr, target == Target::desktop);
    }
}

}  // namespace
}  // namespace valtoria
