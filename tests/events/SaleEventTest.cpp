/*
 * Takes the two sales through the store: event 2 pays a purchase a second time, and event 5 adds a
 * gift and a share of what was bought. Both dress the store button while they run, but they end
 * differently. The first closes with a purchase or by its own clock, while the reward of the
 * second waits until the player is in the lobby and collects it.
 */
#include "src/UI/events/EventCollect2.h"
#include "src/UI/events/EventCollect5.h"
#include "src/UI/events/EventDialog2.h"
#include "src/UI/events/EventDialog5.h"
#include "src/UI/store/StoreDialog.h"
#include "tests/events/EventTable.h"

namespace valtoria {
namespace {

constexpr std::string_view kMain = "di/Button_1";

struct SaleEvent : testing::Test {
    bool showsSaleButton() const { return game.showsPicture("sale_btn1.png"); }

    /// Buys a pack in the open store, and gives its coins.
    Coins buyPack() {
        const Coins before = game.coins();
        game.tapWhenReady("anniu3");
        game.tapWhenReady("confirm");
        // The rise is taken for the pack, so nothing else may pay coins while this waits.
        game.until([&] { return game.coins() > before; });
        return game.coins() - before;
    }

    EventTable game;
};

TEST_F(SaleEvent, ThePurchaseIsDoubledWhichEndsTheSale) {
    game.playUntilStart(TimedEvent::doublePurchase);
    game.shot("event2-start");
    game.answer("di/gobuy");
    game.advance(1s);
    game.shot("event2-store");
    EXPECT_TRUE(game.showsPicture("event2/res/storeTitle.png"));
    EXPECT_TRUE(game.text("saleTime").starts_with("00:14:"));

    const Coins pack = buyPack();
    game.advance(2s);
    game.shot("event2-bonus");
    // The bonus equals the pack: after a pack of 5000 coins the dialog offers another 5000.
    EXPECT_EQ(game.text("BitmapFontLabel_2"), FONTS::commas(pack));
    game.answer(kMain);
    EXPECT_TRUE(game.agreesWithLedger());
    EXPECT_FALSE(game.events().getEvent(2));
    EXPECT_FALSE(showsSaleButton());
}

TEST_F(SaleEvent, TheStoreSaleFollowsThePlayerAndEndsByItsOwnClock) {
    game.server.push(EVENT_START, eventRecord(2, 0, 0, 30));
    game.answer("di/close");
    // The client must not heed this stop, because the sale still has time left.
    game.server.push(EVENT_STOP, eventRecord(2, 0, 0));
    game.shot("event2-header");
    game.reconnect();
    EXPECT_TRUE(showsSaleButton());
    game.goToLobby();
    EXPECT_TRUE(showsSaleButton());

    const Coins balance = game.coins();
    for (const Coins coins : {Coins{0}, balance}) User::getInstance().setCoins(coins);
    EXPECT_FALSE(showsSaleButton()) << "the end of a low balance's warning gives the button its own look back";
    game.goToLobby();
    EXPECT_TRUE(showsSaleButton()) << "and a new screen dresses it again";

    // The logins and scenes before have used up part of the thirty seconds, so the wait is taken
    // from the time that is left.
    game.advance(*game.events().getLeftTime(2) + 1.1s);
    EXPECT_FALSE(game.events().getEvent(2));
    EXPECT_FALSE(showsSaleButton());
}

TEST_F(SaleEvent, TheRewardOfASaleThatEndsInPlayWaitsInTheLobby) {
    game.playUntilStart(TimedEvent::rewardSale);
    game.shot("event5-start");
    const Coins gift = game.events().getEvent(5)->pool;
    game.answer(kMain);
    game.advance(1s);
    game.shot("event5-store");
    EXPECT_TRUE(game.showsPicture("event5/res/storeTitle.png"));
    const Coins pack = buyPack();
    game.playToRest();

    game.spin();
    game.runOut();
    game.playToRest();
    game.advance(2s);
    EXPECT_EQ(game.server.count(COLLECT_EVENT_BONUS), 0);

    const Coins before = game.coins();
    game.goToLobby();
    game.back();
    game.advance(1s);
    game.shot("event5-reward");
    game.answer(kMain);
    // A quarter of the pack comes on top of the gift: a gift of 2000 and a pack of 8000 pay 4000.
    EXPECT_EQ(game.coins(), before + gift + pack / 4);
    EXPECT_TRUE(game.agreesWithLedger());
}

TEST_F(SaleEvent, TheRewardIsOfferedAfterEachLoginUntilItIsCollected) {
    game.playUntilStart(TimedEvent::rewardSale);
    game.goToLobby();
    game.runOut();
    EXPECT_TRUE(game.shows<EventCollect5>());

    // The first offer is left unanswered, so this login has to repeat it. Once it is answered, the
    // next login must not.
    game.reconnect();
    game.answer(kMain);
    EXPECT_TRUE(game.agreesWithLedger());
    game.reconnect();
    EXPECT_FALSE(game.shows<EventCollect5>());
    EXPECT_TRUE(game.agreesWithLedger());
}

}  // namespace
}  // namespace valtoria
