/*
 * Tests the special offers of the store by opening each dialog in a simulated game, reading its
 * labels and paying through its buttons. Most tests build a Shop, set up the user's history, such
 * as age, level or highest purchase, and then check which pack is chosen and how many coins it
 * brings. Time is simulated too, so countdowns of a minute or an hour are played by advancing the
 * game. A Handle to a dialog or icon turns false once that node is gone, which is how the tests
 * see that an offer has closed.
 */
#include <set>

#include "src/Model/TopOffPack.h"
#include "src/UI/common/Scene.h"
#include "src/UI/store/FirstPurchaseDialog.h"
#include "src/UI/store/HappyHourDailog.h"
#include "src/UI/store/HappyHourIcon.h"
#include "src/UI/store/TopOffDialog.h"
#include "tests/store/Shop.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(FirstPurchase, AlternatesBetweenItsTwoSetsOfButtons) {
    Shop game;
    game.enterEmptyScene();
    game.open<FirstPurchaseDialog>(1800s, 1);
    game.advance(1s);
    game.shot("first-purchase");
    EXPECT_EQ(game.text("price"), "Was $24.99 now $4.99");
    EXPECT_EQ(game.text("timeLabel"), "29:59");
    for (const char* name : {"biaoqian1/80", "sps", "accept"}) EXPECT_TRUE(game.shows(name)) << name;
    for (const char* name : {"biaoqian1/90", "biaoti2", "buynow", "buynow1", "cha"})
        EXPECT_FALSE(game.shows(name)) << name;
    game.tap("reject");
    game.advance(1s);

    const auto offer = game.open<FirstPurchaseDialog>(1800s, 2);
    game.advance(0.4s);
    game.shot("first-purchase-lapsed");
    for (const char* name : {"biaoti2", "buynow1", "cha"}) EXPECT_TRUE(game.shows(name)) << name;
    for (const char* name : {"sps", "accept", "reject"}) EXPECT_FALSE(game.shows(name)) << name;

    // Pressing hides the glowing copy of the button. Letting go away from the button must bring it
    // back without buying anything, or the count of coins at the end would be off.
    game.press("buynow");
    EXPECT_FALSE(game.shows("buynow1"));
    game.moveTo({5, 5});
    game.release();
    EXPECT_TRUE(game.shows("buynow1"));
    game.pay("buynow");
    EXPECT_FALSE(offer);
    game.expectGained(3'000'000);
}

TEST(FirstPurchase, TheTokenPackIsForLongHoldOutsAndBeginnersOutOfCoins) {
    // The rows come in pairs around a limit. At 84 hours the $4.99 pack is still offered and at 85
    // the $0.99 one, but only for type 1. Out of coins after one hour, level 8 gets the token pack
    // and level 9 does not.
    const struct {
        int type;
        std::chrono::hours age;
        bool outOfCoins;
        int level;
        const char* item;
    } cases[] = {{1, 84h, false, 1, ".3000000.499"},
                 {1, 85h, false, 1, ".1000000.099"},
                 {2, 85h, true, 1, ".3000000.499"},
                 {1, 1h, true, 8, ".1000000.099"},
                 {1, 1h, true, 9, ".3000000.499"}};
    Shop game;
    game.enterEmptyScene();
    for (const auto& each : cases) {
        game.user().registerTime = director().wallTime() - each.age;
        game.user().level = each.level;
        const auto offer = create<FirstPurchaseDialog>(60s, each.type);
        // The flag has to be in place before show(), and the item is read only afterwards.
        offer->is_from_out_of_coins = each.outOfCoins;
        offer->show();
        EXPECT_THAT(offer->item, EndsWith(each.item));
        EXPECT_EQ(game.shows("biaoqian1/90"), offer->item.ends_with("099"));
        offer->removeFromParent();
    }
}

TEST(FirstPurchase, IsOfferedWhenTheCoinsRunOut) {
    Table game{themeId::Long, {.batchSize = 1}};
    User::getInstance().setCoins(0);
    game.tapWhenReady("spin");
    game.await<FirstPurchaseDialog>();
    game.advance(1s);
    game.shot("first-purchase-out-of-coins");
    EXPECT_EQ(game.text("price"), "Was $9.99 now $0.99");
}

TEST(TopOff, RaisesTheSalePercentByTwoRungs) {
    Shop game;
    game.enterAs({{"max_purchase", 49.99}});
    // The first five rows give the ladder 60, 80, 100, 120, 150, 200, 300: 100 goes past 120 to
    // 150, and 300 has nowhere to go. No sale counts as 100, and a percent that is not on the
    // ladder, such as 33, gives 300.
    const std::pair<int, int> percents[] = {{300, 300}, {150, 300}, {120, 200}, {100, 150},
                                            {80, 120},  {60, 100},  {0, 100},   {33, 300}};
    for (const auto& [sale, raised] : percents) {
        // All entries get the same percent, so the outcome does not hang on which of them is read.
        game.user().saleRatio.assign(7, sale);
        EXPECT_EQ(TopOffPack::next().percent, raised) << sale;
    }
}

TEST(TopOff, SuitsWhatThePlayerHasPaidAndGetsCheaperWhenTurnedDown) {
    Shop game;
    game.enterEmptyScene();
    std::set<double> prices;
    // Both prices have to turn up within the 20 calls, and no other; the set sorts them for
    // ElementsAre.
    for (int i = 0; i < 20; ++i) prices.insert(TopOffPack::next().price);
    EXPECT_THAT(prices, ElementsAre(2.99, 7.99));

    game.skipTime(72h);
    EXPECT_THAT(TopOffPack::next().item, EndsWith(".3000000.499"));
    EXPECT_EQ(TopOffPack::next().percent, 500);

    game.user().max_purchase = 19.99;
    // Each call of next() counts as a showing that was turned down, so an extra call in this loop
    // would shift the steps. Calls 0 to 4 give 19.99, 5 to 9 give 7.99, and the rest 2.99. The
    // calls made before max_purchase was set do not count.
    for (int showing = 0; showing < 20; ++showing) {
        EXPECT_EQ(TopOffPack::next().price, showing < 5 ? 19.99 : showing < 10 ? 7.99 : 2.99) << showing;
    }
    game.open<TopOffDialog>();
    // The price had sunk to 2.99 by now. Going as far as the payment, even one that ends in
    // "cancel", brings it back to 19.99.
    game.pay("Button_1", "cancel");
    EXPECT_EQ(TopOffPack::next().price, 19.99);

    game.user().max_purchase = 500;
    EXPECT_EQ(TopOffPack::next().price, 99.99);
}

TEST(TopOff, SellsWhatItShowsAndLastsAMinute) {
    for (const std::string sale : {"default", "20150701"}) {
        // A new Shop for each sale, so that the coins bought in one do not count in the other.
        Shop game;
        game.enterAs({{"max_purchase", 99.99}, {"sale_name", sale}});
        game.open<TopOffDialog>();
        game.shot("top-off-" + sale);
        for (const char* text : {"150%", "125,000,000", "$99.99", "00:01:00"})
            EXPECT_TRUE(game.showsText(text)) << text;
        game.pay("Button_1");
        game.expectGained(125'000'000);

        const auto offer = game.open<TopOffDialog>();
        // The limit of 70 s lies well beyond the expected minute, so a dialog that closes late is
        // still measured.
        EXPECT_NEAR(game.until([&] { return !offer; }, 70s).count(), 60, 1);
    }
}

TEST(Offers, TheTopOffStopsItsPulseToCloseAndTheFirstPurchaseDoesNot) {
    Shop game;
    game.enterEmptyScene();
    app().preferences().setInteger("FIRST_PUCHASE_SHOW_COUNT", 2);  // the form with a pulse
    // True if the glow still changes its scale after hide(). The first frame lets the closing
    // begin, and a stopped pulse then keeps its scale exactly, so comparing floats with != is
    // enough here. The dialog has to outlast the 0.1 s between the two readings.
    const auto pulsesWhileClosing = [&](Handle<SpecialOffer> offer, std::string_view glow) {
        game.advance(0.5s);
        const auto pulse = offer->root->find(glow);
        offer->hide();
        game.frame();
        const float scale = pulse->scale().x;
        game.advance(0.1s);
        return pulse->scale().x != scale;
    };
    EXPECT_TRUE(pulsesWhileClosing(game.open<FirstPurchaseDialog>(1800s, 2), "buynow1"));
    EXPECT_FALSE(pulsesWhileClosing(game.open<TopOffDialog>(), "buynow"));
}

class HappyHour : public testing::Test {
protected:
    HappyHour() {
        game.enterAs({{"register_time", kSecondsPerDay * 3 / 2}});
        // The happy hour has to be running before its icon is asked for. ASSERT_TRUE would not
        // compile here, as it returns from the function, which a constructor does not allow.
        EXPECT_TRUE(game.user().tryTriggerHappyHour());
        icon = kovi::scene()->add(game.user().getSaleIcon(), {732, 305});
    }

    Shop game;
    Handle<HappyHourIcon> icon;
};

TEST_F(HappyHour, SellsFourTimesTheCoinsAgainAndAgain) {
    game.tap("happyHourIcon/Button_1");
    game.advance(1s);
    game.shot("happy-hour");
    EXPECT_EQ(game.text("BitmapFontLabel_3"), "150,000");
    EXPECT_EQ(game.text("BitmapFontLabel_4"), "600,000");
    EXPECT_TRUE(game.showsPicture("happyhour/dialog/5.png"));
    // Unlike the first purchase, this dialog stays open after a payment, so the same button can be
    // used twice: 2 x 600,000 = 1,200,000 coins. It takes the back key to close it.
    game.pay("tuo/Button_1");
    game.pay("tuo/Button_1");
    game.expectGained(1'200'000);
    game.back();
    game.advance(1s);
    EXPECT_FALSE(game.shows<HappyHourDailog>());
}

TEST_F(HappyHour, ItsIconTurnsBetweenTwoFacesUntilTheHourIsOver) {
    // The opacity of the sale face, then that of the happy hour face; 255 is fully shown and 0
    // hidden.
    const auto faces = [&] { return std::pair{game.get("sale").opacity(), game.get("happyhour").opacity()}; };
    game.advance(1.5s);
    game.shot("icon-countdown");
    EXPECT_EQ(game.text("BitmapFontLabel_1"), "01:00:00");
    game.advance(10s);
    EXPECT_THAT(faces(), testing::Pair(255, 0));
    game.advance(4s);
    game.shot("icon-happy-hour");
    EXPECT_THAT(faces(), testing::Pair(0, 255));
    game.advance(3s);
    EXPECT_THAT(faces(), testing::Pair(255, 0));

    // The steps so far add up to 18.5 s, so the two checks fall at about 3598.5 s and 3601.5 s, on
    // either side of the full hour. A change to an earlier step has to be made up for here.
    game.advance(3580s);
    EXPECT_TRUE(icon);
    game.advance(3s);
    EXPECT_FALSE(icon);
}

}  // namespace
}  // namespace valtoria
