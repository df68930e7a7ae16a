/*
 * Buys through the platform's sheet against the test server and checks that paid coins arrive
 * once, even when the connection or the game breaks off midway. The fixture repeats its cases on
 * three platforms, which differ in the command that carries the receipt. A case buys, disturbs the
 * server or restarts, then compares player and ledger with expectGained and asks
 * storeHoldsPurchase whether the receipt was used up. The plain tests at the end cover unreadable
 * rewards, refused or replayed receipts, and the desktop.
 */
#include "src/Controllers/store/PurchaseControl.h"
#include "src/UI/store/FirstPurchaseDialog.h"
#include "src/UI/store/HappyHourDailog.h"
#include "src/UI/store/TopOffDialog.h"
#include "src/plugins/Plugins.h"
#include "src/plugins/StoreWrapper.h"
#include "tests/store/Shop.h"

namespace valtoria {
namespace {

constexpr Coins kSmallestPack = 180'000;

// The name labels the test; target and platform go into the game's options, and command is the
// server command that the tests hold, ignore or count.
struct Platform {
    const char* name;
    native::Target target;
    const char* platform;
    const char* command;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// name from it, so names must be unique and alphanumeric.
void PrintTo(const Platform& platform, std::ostream* out) {
    *out << platform.name;
}

class Purchase : public testing::TestWithParam<Platform> {
protected:
    // Server and device outlast a restart, so the welcome that is met here is already behind the
    // player when the test body starts.
    Purchase() {
        game.enterLobby();
        game.await("welcome");  // which would take the place of a waiting mega bonus
        restart();
    }

    void buySmallestPack() {
        game.open<StoreDialog>();
        game.pay("anniu6");
    }

    // Goes straight to the control, without a dialog, so that it works in an empty scene.
    void buyMegaBonus() {
        PurchaseControl::getInstance().buy(PurchaseControl::megaBonusProduct());
        game.tapWhenReady("sheet/confirm");
        game.advance(1s);
    }

    /// The coins that a label shows.
    Coins shown(std::string_view label) {
        std::string text = game.text(label);
        // Without this, std::stoll would stop at the first comma and read "31,500,000" as 31.
        std::erase(text, ',');
        return std::stoll(text);
    }

    // The added second lets receipts handed in at the login be answered before the test looks.
    void restart() {
        game.restart();
        game.enterEmptyScene();
        game.advance(1s);
    }

    /// Whether the store still holds a paid purchase, which it would hand in again at a login.
    bool storeHoldsPurchase() {
        // Drops what was sent so far; otherwise the purchase's first receipt would be counted too.
        game.server.forget();
        plugins::store()->reportUnconsumed();
        game.advance(1s);
        return game.server.count(command) > 0;
    }

    const std::string command = GetParam().command;
    // The lambda needs no capture because GetParam is static. It is called after the defaults are
    // set, so it replaces the platform "android".
    Shop game{
        {.target = GetParam().target, .configure = [](Config& config) { config.platform = GetParam().platform; }}};
};

INSTANTIATE_TEST_SUITE_P(On, Purchase,
                         testing::Values(Platform{"Google", native::Target::android, "android", "iab_verify"},
                                         Platform{"Amazon", native::Target::android, "amazon", "iab_verify"},
                                         Platform{"WindowsPhone", native::Target::wp8, "", "qelt_cmd_adeasygo_verify"}),
                         testing::PrintToStringParamName());

TEST_P(Purchase, EachPackPaysWhatItShows) {
    Coins gained = 0;
    for (int pack = 6; pack >= 1; --pack) {
        const auto store = game.open<StoreDialog>();
        const std::string row = "anniu" + std::to_string(pack);
        // Read before paying, since the payment may close the store. The sum runs on because
        // expectGained measures from a new player's 100,000, not from the last purchase.
        gained += shown(row + "/1");
        game.pay(row);
        game.expectGained(gained);
        if (store) store->hide();
        game.advance(1s);
    }
    EXPECT_GT(game.user().vip_level, 1);
    EXPECT_FALSE(storeHoldsPurchase());

    // The new login takes the coins from the server, so a pack credited twice or not kept would
    // show here.
    restart();
    game.expectGained(gained);
    EXPECT_EQ(game.user().max_purchase, 99.99);
}

TEST_P(Purchase, EachOfferPaysWhatItShows) {
    game.open<FirstPurchaseDialog>(1800s, 1);
    Coins gained = shown("first/coins");
    game.pay("accept");
    game.expectGained(gained);

    game.open<TopOffDialog>();
    gained += shown("tu/coins");
    game.pay("Button_1");
    game.expectGained(gained);

    const auto happyHour = game.open<HappyHourDailog>();
    gained += shown("BitmapFontLabel_4");
    game.pay("tuo/Button_1");
    game.expectGained(gained);
    happyHour->hide();
    game.advance(1s);
    EXPECT_FALSE(storeHoldsPurchase());
}

TEST_P(Purchase, OneConfirmedOfflineIsCreditedAfterTheNextLogin) {
    game.open<StoreDialog>();
    // Taps by hand instead of calling pay, because the connection must go between the button and
    // the sheet.
    game.tap("anniu6");
    game.server.cut();
    game.advance(2s);
    game.tapWhenReady("sheet/confirm");
    game.advance(1s);
    game.expectGained(0);

    game.server.restore();
    // Long enough for the game to reconnect and log in by itself; there is no restart here.
    game.advance(20s);
    game.expectGained(kSmallestPack);
    EXPECT_FALSE(storeHoldsPurchase());
}

TEST_P(Purchase, AQuitBeforeTheServerHearsLosesNothing) {
    // An ignored receipt reaches no ledger, so both sides still stand at 100,000 until the restart
    // hands it in again.
    game.server.ignore(command);
    buySmallestPack();
    game.expectGained(0);

    game.server.reset(command);
    restart();
    game.expectGained(kSmallestPack);
    EXPECT_FALSE(storeHoldsPurchase());
}

TEST_P(Purchase, AQuitBeforeTheVerdictArrivesPaysOnce) {
    game.server.hold(command);
    buySmallestPack();
    // A held command is carried out and just its reply kept back: the ledger has 280,000 while the
    // player still has 100,000.
    EXPECT_EQ(game.user().coins + kSmallestPack, game.ledger().coins);

    game.server.reset(command);
    restart();
    // The receipt comes in a second time at this login; crediting it again would give 460,000
    // instead of 280,000.
    game.expectGained(kSmallestPack);
    EXPECT_FALSE(storeHoldsPurchase());
}

TEST_P(Purchase, AReceiptHandedInTwicePaysOnce) {
    game.server.hold(command);
    buySmallestPack();
    // Also the second hand-in itself: it makes the store report the unconsumed purchase while the
    // first reply is still held.
    EXPECT_TRUE(storeHoldsPurchase());
    game.server.release(command);
    game.advance(1s);
    game.expectGained(kSmallestPack);
}

TEST_P(Purchase, TheExtraMegaBonusOutlastsQuitsAndPaysOnce) {
    game.server.hold(command);
    buyMegaBonus();
    // The purchase alone pays nothing on either side; the coins come when a box is picked and
    // collected.
    game.expectGained(0);

    game.server.reset(command);
    // Not the fixture's restart, which would go on to an empty scene and leave the lobby where the
    // boxes appear.
    game.restart();
    game.enterLobby();
    game.tapWhenReady("box2/liwuhe");
    game.tapWhenReady("MegaBonusSubmitDialog/collect");
    game.advance(5s);
    // The amount isn't known beforehand, so it is taken from the ledger and the player is then
    // held to it.
    const Coins bonus = game.ledger().coins - 100'000;
    EXPECT_GT(bonus, 0);
    game.expectGained(bonus);
    EXPECT_FALSE(game.shows("MegaBonusDialog"));
    EXPECT_FALSE(storeHoldsPurchase());
    EXPECT_EQ(game.user().last_purchase, 0);
}

TEST_P(Purchase, AnExtraMegaBonusConfirmedOfflineIsPickedAfterTheNextLogin) {
    game.server.cut();
    game.advance(2s);
    buyMegaBonus();
    game.server.restore();
    game.advance(20s);
    game.expectGained(0);

    game.enterLobby();
    game.tapWhenReady("box1/liwuhe");
    game.tapWhenReady("MegaBonusSubmitDialog/collect");
    game.advance(5s);
    // Without this, a bonus of zero would satisfy the next check.
    EXPECT_GT(game.ledger().coins, 100'000);
    game.expectGained(game.ledger().coins - 100'000);
    EXPECT_FALSE(game.shows("MegaBonusDialog"));
    EXPECT_FALSE(storeHoldsPurchase());
}

TEST_P(Purchase, AnUncollectedMegaBonusDoesNotUseUpASecondOne) {
    buyMegaBonus();
    // Stays in force across the restart, so the second purchase gets no answer and must remain
    // with the store.
    game.server.ignore(command);
    buyMegaBonus();
    restart();
    EXPECT_TRUE(storeHoldsPurchase());
}

TEST(Purchases, AnEventRewardThatCannotBeReadCostsOnlyItself) {
    Shop game;
    game.enterEmptyScene();
    // The event is a word where a number belongs. That record and its 500 coins are dropped, while
    // the pack's 180,000 still arrive.
    game.server.edit("iab_verify", [](Json& reply) { reply["event"] = {{"event", "two"}, {"coins", 500}}; });
    game.open<StoreDialog>();
    game.pay("anniu6");
    game.expectGained(kSmallestPack);
    EXPECT_TRUE(game.log.contains("skipped a record that cannot be read"));
}

TEST(Purchases, ARefusedReceiptPaysNothingAndStaysWithTheStore) {
    Shop game;
    game.enterEmptyScene();
    PurchaseControl::getInstance().buy("com.pelorix.slots.999999999.299");
    game.tapWhenReady("sheet/confirm");
    game.advance(1s);
    EXPECT_TRUE(game.log.contains("failed to verify purchase"));

    game.restart();
    game.enterEmptyScene();
    game.advance(1s);
    // Once at the purchase and once more at the login, as a refused receipt is not consumed.
    EXPECT_EQ(game.server.count("iab_verify"), 2);
    game.expectGained(0);
}

TEST(Purchases, AnotherPlayerCannotCashASeenReceiptOrAForgedOne) {
    Shop game;
    game.enterEmptyScene();
    game.open<StoreDialog>();
    game.pay("anniu6");

    const auto other = game.server.connectOther();
    game.server.ask(other, "login", {{"duid", "other"}, {"package", Config::kVideoPackage}});
    // Replays the buyer's message word for word from another login.
    EXPECT_EQ(game.server.ask(other, "iab_verify", game.lastSent("iab_verify"))["buy_coins"], 0);
    for (const char* forged : {"", "[]", R"({"data": {"productId": "com.pelorix.slots.150000.299"}})"}) {
        EXPECT_EQ(game.server.ask(other, "iab_verify", forged)["status"], 1) << forged;
    }
    // The other player's untouched balance; with the pack, the buyer's would be 280,000.
    EXPECT_EQ(game.ledger().coins, 100'000);
}

TEST(Purchases, TheDesktopHasNothingToPayWith) {
    Shop game({.target = native::Target::desktop});
    game.enterEmptyScene();
    const auto store = game.open<StoreDialog>();
    // A plain tap, since pay would wait for a sheet that doesn't come.
    game.tap("anniu1");
    game.advance(1s);
    EXPECT_TRUE(store);
    game.expectGained(0);
}

}  // namespace
}  // namespace valtoria
