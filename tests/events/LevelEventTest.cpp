/*
 * Plays the race of event 1, which here starts at level 25 and is won at level 30 for a prize of
 * coins. Most tests drive real level-ups through the server, so that the client's balance can be
 * held against the ledger. The others hand the client a finished record, by a push or with the
 * login, and count the coins themselves.
 */
#include "src/UI/events/EventDialog1.h"
#include "src/UI/events/EventIcon1.h"
#include "tests/events/EventTable.h"

namespace valtoria {
namespace {

constexpr std::string_view kMain = "di/Button_1";

struct LevelEvent : testing::Test {
    /// Reaches the level, claims its level-up and waits for the event's dialog.
    void reach(int level) {
        // For level 25 the player logs in at level 24, one point of experience short, so a single
        // losing spin is enough.
        game.spinUpTo(level);
        game.tapWhenReady("claim");
        game.await<EventDialog1>();
        game.advance(1.5s);
    }

    EventTable game;
};

TEST_F(LevelEvent, OneLevelStartsTheRaceAndALaterOneWinsIt) {
    reach(25);
    game.shot("event1-start");
    // Copied now, because the event itself is gone by the end of the test.
    const Coins prize = game.events().getEvent(1)->pool;
    EXPECT_FALSE(game.showsText(FONTS::commas(prize))) << "neither dialog names the prize";
    EXPECT_LT(game.coins(), game.server.core().ledger().coins) << "the level's bonus waits for the dialog";
    game.answer("Button_2");
    EXPECT_TRUE(game.agreesWithLedger());
    EXPECT_TRUE(game.shows<EventIcon1>());
    game.shot("event1-icon");

    reach(30);
    game.shot("event1-won");
    EXPECT_FALSE(game.showsText(FONTS::commas(prize)));
    EXPECT_FALSE(game.shows<EventIcon1>());
    const Coins before = game.coins();
    game.tap(kMain);
    EXPECT_EQ(game.coins(), before + prize);
    // The button is dead right after the first tap, so a second one cannot pay again.
    EXPECT_FALSE(game.canTap(kMain));
    game.playToRest();

    game.reconnect();
    EXPECT_FALSE(game.events().getEvent(1));
    EXPECT_TRUE(game.agreesWithLedger());
}

TEST_F(LevelEvent, ARaceThatRanOutPaysNothing) {
    reach(25);
    game.skipTime(25h);
    game.spinUpTo(30);
    game.robot.onGlance = [&] { ASSERT_FALSE(game.shows<EventDialog1>()); };
    game.playToRest();
}

TEST_F(LevelEvent, AGoalReachedInFreeSpinsIsPaidAfterThem) {
    reach(25);
    game.server.core().setUp({.level = 29});
    game.restartAndEnter();
    // The first login serves to read the total bet at level 29. The second leaves the player two
    // such bets short of level 30, so that the goal falls within the free spins.
    game.server.core().setUp({.level = 29, .experience = levelStart(30) - 2 * game.ctl().totalBet()});
    game.restartAndEnter();
    game.server.core().forceFeature("freeSpins");
    game.spin();
    game.until([&] { return game.ctl().freewin && game.server.core().ledger().level == 30; });
    game.robot.onGlance = [&] {
        if (!game.shows<EventDialog1>()) return;
        EXPECT_FALSE(game.ctl().freewin);
        game.answer(kMain);
    };
    game.playToRest();
    EXPECT_FALSE(game.events().getEvent(1));
}

TEST_F(LevelEvent, APrizeLeftUncollectedIsInTheNextLoginsBalance) {
    reach(25);
    reach(30);
    // The dialog of the win is still open and unanswered here, and the login takes it away.
    game.reconnect();
    EXPECT_FALSE(game.shows<EventDialog1>() || game.shows<EventIcon1>());
    EXPECT_TRUE(game.agreesWithLedger());
}

TEST_F(LevelEvent, AStopInMidSpinLetsTheSpinEnd) {
    game.server.core().forceFeature("loss");
    game.spin();
    game.advance(0.5s);
    // Read after the spin has begun. A forced loss adds nothing, so the difference is the prize
    // alone.
    const Coins before = game.coins();
    game.server.push(EVENT_STOP, eventRecord(1, 1, 7000));
    game.answer(kMain);
    game.awaitEnd();
    EXPECT_EQ(game.coins(), before + 7000);
}

TEST_F(LevelEvent, AWonRecordOfTheLoginIsCollectedFromItsIconOnce) {
    game.server.patch("login", {{"event_list", {{{"event", 1}, {"type", 1}, {"pool", 7000}}}}});
    game.reconnect();
    game.clearOffers();
    game.shot("event1-collect-icon");
    const Coins before = game.coins();
    // The place is kept, so that the second tap lands there even if the icon is already going.
    const Vec2 icon = game.get<EventIcon1>().toWorld({40, 40});
    game.tapAt(icon);
    game.tapAt(icon);
    game.until([&] { return !game.shows<EventIcon1>(); });
    EXPECT_EQ(game.coins(), before + 7000);
    game.goToLobby();
    EXPECT_FALSE(game.shows<EventIcon1>());
}

}  // namespace
}  // namespace valtoria
