/*
 * Checks what the store dialog shows, how it closes and which offer follows, and how sales change
 * its promotion, prices and art. Most tests log in with chosen fields through enterAs, or move the
 * clock and restart, because the sale comes with the login. They then work the dialogs by touch
 * and read labels, the last message sent or the cached files. The amounts passed to expectGained
 * add up over a whole test.
 */
#include "native/storage/Files.h"
#include "src/UI/store/FirstPurchaseDialog.h"
#include "src/UI/store/PromotionDialog.h"
#include "tests/store/Shop.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

TEST(StoreDialog, ShowsThePlayersPacksAndCountsTheSaleDown) {
    Shop game;
    // The second ratio, 40, shows at anniu2 and the last, 150, on both badges. The sale has six
    // seconds left at the login.
    game.enterAs({{"vip_level", 3}, {"sale_ratio", {0, 40, 0, 20, 0, 0, 150}}, {"sale_expire_time", 6}});
    game.open<StoreDialog>();
    game.shot("store");
    EXPECT_EQ(game.text("anniu2/1"), "31,500,000");
    EXPECT_EQ(game.text("anniu2/2"), "40%");
    EXPECT_EQ(game.text("anniu1/badge"), "150%");
    EXPECT_EQ(game.text("anniu4/badge"), "150%");
    EXPECT_EQ(game.all("badge").size(), 2);
    EXPECT_TRUE(game.showsPicture("VIP/3.png"));

    const std::string before = game.text("timeLabel");
    game.advance(1s);
    // Comparing text works because the label has a fixed width with hours first: "00:00:04" sorts
    // before "00:00:05".
    EXPECT_LT(game.text("timeLabel"), before);
    // Runs well past the end of the sale, to see the label stop at zero.
    game.advance(10s);
    EXPECT_EQ(game.text("timeLabel"), "00:00:00");
}

TEST(StoreDialog, StaysOpenUntilAPackIsPaidAndThenOffersNothing) {
    Shop game;
    game.enterEmptyScene();
    const auto store = game.open<StoreDialog>();
    int closings = 0;
    store->callback = [&] { ++closings; };
    EXPECT_FALSE(game.shows("timeLabel"));

    game.press("anniu3");
    // Sliding off the button before letting go must not count as a tap; release lifts the finger
    // at this last point.
    game.moveTo({5, 5});
    game.release();
    game.advance(1s);
    EXPECT_FALSE(game.shows("sheet"));

    game.pay("anniu3", "cancel");
    EXPECT_TRUE(store);
    // With the verdict held back, the store has to close on the payment alone.
    game.server.hold("iab_verify");
    game.pay("anniu3");
    EXPECT_FALSE(game.shows<OfferDialog>());
    EXPECT_EQ(closings, 1);
}

TEST(StoreDialog, ClosedByHandItLeadsToTheOfferThatIsDue) {
    Shop game;
    game.enterEmptyScene();
    // The back key and the close button must lead to the same offer, and turning that down must
    // not bring up another.
    for (const bool byKey : {false, true}) {
        game.open<StoreDialog>();
        byKey ? game.back() : game.tap("cha");
        game.await<FirstPurchaseDialog>({}, 1s).hide();
        game.advance(1s);
        EXPECT_FALSE(game.shows<OfferDialog>());
    }
}

TEST(StoreDialog, TagsItsPurchasesDuringTheStoreSaleButAnOfferDoesNot) {
    Shop game;
    game.enterAs({{"user_id", 42}, {"event_list", {{{"event", 2}, {"left_time", 600}}}}});
    const auto payload = [&] {
        // The message is a string that itself holds JSON, so it is taken out as text and parsed
        // once more.
        return Json::parse(game.lastSent("iab_verify").get<std::string>())["data"]["developerPayload"];
    };
    game.open<FirstPurchaseDialog>(60s, 1);
    game.pay("accept");
    EXPECT_EQ(payload(), "42");
    game.open<StoreDialog>();
    game.pay("anniu6");
    EXPECT_EQ(payload(), "event2_42");
}

TEST(StoreDialog, APurchaseAtAMachineDropsTheCachedSpins) {
    Table game{themeId::Long, {.level = 100, .batchSize = 3}};
    // Fills the first batch of three with losses. One spin uses the first and leaves two cached
    // when the purchase comes.
    for (int spin = 0; spin < 3; ++spin) game.server.core().forceFeature("loss");
    game.spinToRest();
    game.tap("buy_btn");
    game.advance(1s);
    game.shot("store-at-machine");
    game.tap("anniu6");
    game.tapWhenReady("sheet/confirm");
    game.advance(1s);
    // Makes sure that the batch_spin found below was sent after the purchase. If the cached spins
    // were still played, there would be none.
    game.server.forget();
    game.spinToRest();
    EXPECT_TRUE(game.lastSent("batch_spin").contains("require_index"));
    EXPECT_EQ(User::getInstance().coins, game.server.core().ledger().coins);
}

TEST(Sale, BringsItsPromotionWhichStaysUntilTheNextSale) {
    Shop game;
    game.enterLobby();
    // Logs in that much later and returns the offer then due; the handle is empty if that is no
    // promotion.
    const auto comeBackAfter = [&](std::chrono::hours time) {
        game.skipTime(time);
        game.restart();
        game.enterEmptyScene();
        const auto offer = game.user().getSaleDialog(false, true);
        offer->show();
        game.advance(1s);
        return offer.as<PromotionDialog>();
    };

    ASSERT_TRUE(comeBackAfter(2h));
    game.shot("promotion-flash");
    game.tapAt({400, 250});
    game.await<StoreDialog>({}, 1s);
    game.advance(1s);
    game.shot("store-flash");
    // The sale began no more than a minute ago and runs for two hours.
    EXPECT_THAT(game.text("timeLabel"), testing::StartsWith("01:59:"));
    game.pay("anniu4");
    game.expectGained(7'500'000);

    EXPECT_TRUE(comeBackAfter(3h)) << "the sale's art is as good as the sale that the store then sells";

    // Eight hours in all have passed by now, and another sale has taken over.
    ASSERT_TRUE(comeBackAfter(3h));
    game.shot("promotion-grand");
    game.tap("Button_1");
    game.await<StoreDialog>({}, 1s);
    game.advance(1s);
    game.shot("store-grand");
    game.pay("anniu1");
    game.expectGained(7'500'000 + 240'000'000);
}

TEST(Sale, ItsArtStaysUntilAnotherSaleReplacesIt) {
    // The art is not installed beforehand, so the layout read below has to be fetched by the game
    // itself.
    Shop game({.freshInstall = true});
    const auto storeLayoutDuring = [&](const char* sale) {
        game.restart();
        game.enterAs({{"sale_name", sale}});
        game.open<FirstPurchaseDialog>(60s, 2);
        return native::readFile(game.dataFolder() / "cache/store/store.csb");
    };
    const auto flash = storeLayoutDuring("20150803");
    ASSERT_TRUE(flash);
    const auto grand = storeLayoutDuring("20150729");
    EXPECT_TRUE(grand != flash);
    // A login without a sale of its own leaves the last art in place.
    EXPECT_TRUE(storeLayoutDuring("default") == grand);
    EXPECT_TRUE(storeLayoutDuring("20150803") == flash) << "fetched again over the other sale's art";
}

TEST(Sale, TurningThePromotionDownLeadsToTheNextOffer) {
    Shop game;
    game.enterAs({{"sale_name", "20150729"}});
    game.open<PromotionDialog>();
    // The other button, Button_1, leads to the store instead.
    game.tap("Button_2");
    game.await<FirstPurchaseDialog>({}, 1s);
    game.advance(1s);
    game.shot("first-purchase-sale");
    EXPECT_FALSE(game.shows<StoreDialog>());
}

}  // namespace
}  // namespace valtoria
