/*
 * Follows event 0, a pool of coins or experience that grows with the spins and is paid when its
 * time is up. Most tests start it through real spins, close its first dialog and let the time run
 * out on the server; they then check when the result appears and how many collect requests go out.
 * Others push messages straight to the client to try short, odd or refused events. The last two
 * stand outside the fixture, as one needs a player below the event's level and the other tests
 * only the level-up dialog.
 */
#include "src/Controllers/events/EventControl0.h"
#include "src/UI/common/ExitDialog.h"
#include "src/UI/events/EventDialog0.h"
#include "src/UI/events/EventExitDialog0.h"
#include "src/UI/events/EventLobbyIcon0.h"
#include "src/UI/events/EventThemePanel0.h"
#include "src/UI/play/LevelUpDialog.h"
#include "tests/events/EventTable.h"

namespace valtoria {
namespace {

constexpr std::string_view kMain = "tuo/Button_1";

struct PoolEvent : testing::Test {
    void start(TimedEvent event = TimedEvent::coinPool) {
        game.playUntilStart(event);
        game.shot(event == TimedEvent::coinPool ? "event0-start" : "event0-start-experience");
        game.answer(kMain);
    }
    int collects() const { return game.server.count(COLLECT_EVENT_BONUS); }

    EventTable game;
};

TEST_F(PoolEvent, GrowsWithSpinsAndPaysItsTotal) {
    start();
    // Amounts are copied rather than read through the event later, since getEvent(0) gives nothing
    // once the pool has been paid.
    const Coins seed = game.events().getEvent(0)->pool;
    for (int spin = 0; spin < 4; ++spin) game.spinToRest();
    const Coins pool = game.events().getEvent(0)->pool;
    EXPECT_GT(pool, seed);
    EXPECT_EQ(game.text("tuo/pool"), FONTS::format2(pool).number);
    game.shot("event0-panel");

    // The panel abbreviates the total. This tap opens a dialog that writes it out in full, and
    // answer() closes that dialog again.
    game.tap("tuo/13");
    EXPECT_EQ(game.text("tuo/pool"), FONTS::commas(pool));
    EXPECT_EQ(game.text("tuo/time"), "10");
    game.answer("tuo/Button_2");

    const Coins before = game.coins();
    game.runOut();
    EXPECT_FALSE(game.shows<EventThemePanel0>());
    game.back();
    game.advance(1.5s);
    game.shot("event0-result");
    game.answer(kMain);
    EXPECT_EQ(game.coins(), before + pool);

    // No result that was cached before the end brings the event back.
    game.spinToRest();
    EXPECT_FALSE(game.events().getEvent(0));
}

TEST_F(PoolEvent, AfterItsEndNoSpinOfTheSameSceneBringsThePanelBack) {
    start();
    game.runOut();
    game.answer(kMain);
    // The queued result carries a new event 0 with 600 seconds left. The client stores it, but a
    // scene whose pool has ended gets no second panel.
    game.queue(game.blank(), {{"event_list", {eventRecord(0, 0, 5, 600)}}});
    game.spinToRest();
    EXPECT_FALSE(game.shows<EventThemePanel0>());

    game.enter();
    EXPECT_TRUE(game.shows<EventThemePanel0>()) << "the next entry shows the event that the spin has stored";
}

TEST_F(PoolEvent, AStopWaitsForTheSpinAndForItsFreeSpins) {
    start();
    // Without this, an earlier cached result could be played in place of the forced free spins.
    game.ctl().cleanCacheSpins();
    game.server.core().forceFeature("freeSpins");
    game.spin();
    game.awaitResult();
    // The time runs out while the first spin is still under way, before the free spins have begun,
    // so the stop has to wait for both.
    game.runOut();
    game.until([&] { return game.ctl().freewin.has_value(); });
    // Holds outside the free spins, or within them as long as nothing has been collected.
    game.robot.onGlance = [&] { ASSERT_TRUE(!game.ctl().freewin || collects() == 0); };
    game.playToRest();
    EXPECT_EQ(collects(), 1);
}

TEST_F(PoolEvent, AStopThatWaitsIsPaidInTheLobbyWhenTheMachineIsLeft) {
    start();
    game.ctl().cleanCacheSpins();
    game.server.core().forceFeature("loss");
    game.spin();
    game.awaitResult();
    game.runOut();
    // The stop has arrived, but the spin is not over. Leaving the machine has to release the
    // payment, which would otherwise be lost with the scene.
    EXPECT_EQ(collects(), 0);
    game.goToLobby();
    game.answer(kMain);
    EXPECT_EQ(collects(), 1);
    EXPECT_TRUE(game.agreesWithLedger());
}

TEST_F(PoolEvent, IsPaidOnceAcrossALostConnectionAndARestart) {
    start();
    // The server leaves the collect request unanswered, so the pool is still owed after the login.
    // It must then be offered in one dialog, not in two.
    game.server.ignore(COLLECT_EVENT_BONUS);
    game.runOut();
    game.reconnect();
    EXPECT_EQ(game.all<EventDialog0>().size(), 1U);

    game.server.reset(COLLECT_EVENT_BONUS);
    // Read before the restart, so that the rise is seen whichever step of the new login or the
    // dialog brings it.
    const Coins before = game.coins();
    game.restart();
    game.enterLobby();
    game.advance(2s);
    game.clearOffers();
    game.answer(kMain);
    EXPECT_GT(game.coins(), before);
    EXPECT_TRUE(game.agreesWithLedger());

    game.reconnect();
    EXPECT_FALSE(game.shows<EventDialog0>());
}

TEST_F(PoolEvent, ExperienceLeadsToItsLevelUps) {
    start(TimedEvent::experiencePool);
    // The pool is set on the server before the time runs out, as the payment comes from there. It
    // fills exactly the gap to level 23; one point less would leave the player at 22.
    game.calendar().pool = levelStart(23) - User::getInstance().exp;
    game.runOut();
    game.advance(1.5s);
    game.shot("event0-result-experience");
    game.answer(kMain);
    game.await<LevelUpDialog>();
    game.playToRest();
    EXPECT_EQ(User::getInstance().level, 23);
}

TEST_F(PoolEvent, TheLobbyShowsItsCountdownAndWarnsBeforeQuitting) {
    start();
    game.goToLobby();
    game.shot("event0-lobby");
    game.advance(14s);
    EXPECT_EQ(game.get("tuo/1").opacity(), 0);
    EXPECT_EQ(game.get("tuo/2").opacity(), 255);
    game.shot("event0-lobby-clock");

    game.back();
    game.advance(1s);
    game.shot("event0-exit");
    EXPECT_TRUE(game.shows("tuo/46"));
    EXPECT_FALSE(game.shows("tuo/47"));

    // The warning goes with its scene, and the next one works.
    game.goToLobby();
    game.back();
    // While the pool runs, its own warning takes the place of the usual exit dialog.
    EXPECT_FALSE(game.shows<ExitDialog>());
    game.tapWhenReady(kMain);
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(PoolEvent, TheLobbyIconsFacesTurnAboutALeaningAxis) {
    start();
    game.goToLobby();
    game.advance(11.5s);
    bool leaned = false;
    for (int frame = 0; frame < 150; ++frame) {
        game.frame();
        for (const char* face : {"tuo/1", "tuo/2"}) {
            const Node& shown = *game.get<EventLobbyIcon0>().node->find(face);
            // At 0 the formula below would demand a tilt of 30 degrees, which a face at rest need
            // not have. In a turn, 15 degrees go with a tilt of 20, and 30 degrees with a tilt of
            // 10.
            if (shown.orbit() == 0) continue;
            // As the face turns from 45 degrees to face the player, the axis leans from 0 to 30 degrees.
            EXPECT_NEAR(shown.orbitTilt() / 30, 1 - std::abs(shown.orbit()) / 45, 0.01) << face;
            // One picture from the middle of the turn is enough. The flag also proves that the
            // loop has met a turning face at all; without one, the check of the angles would pass
            // unseen.
            if (leaned || shown.orbitTilt() < 10 || shown.orbitTilt() > 20) continue;
            leaned = true;
            game.shot("event0-lobby-turning");
        }
    }
    EXPECT_TRUE(leaned);
}

TEST_F(PoolEvent, AnIconThatRanOutMakesRoomForTheNext) {
    game.goToLobby();
    for (int round = 0; round < 2; ++round) {
        // The round serves as the record's type, so both kinds of pool get a turn. Four seconds
        // are left, and the wait of five outlasts them.
        game.server.push(EVENT_START, eventRecord(0, round, 0, 4));
        game.answer(kMain);
        EXPECT_TRUE(game.shows<EventLobbyIcon0>());
        game.advance(5s);
        EXPECT_FALSE(game.shows<EventLobbyIcon0>());
    }
}

TEST_F(PoolEvent, IgnoresAnEmptyPoolAndUnknownTypes) {
    // Three messages that must show nothing: a start of type 2, a stop with an empty pool, and a
    // stop whose type is not a whole number. Event 0 stays on record all the same.
    game.server.push(EVENT_START, eventRecord(0, 2, 500, 60));
    game.server.push(EVENT_STOP, eventRecord(0, 0, 0));
    game.server.push(EVENT_STOP, {{"event", 0}, {"type", 0.5}, {"pool", 500}});
    game.advance(1s);
    EXPECT_FALSE(game.shows<EventDialog0>());
    EXPECT_EQ(collects(), 0);
    EXPECT_TRUE(game.events().getEvent(0));
}

TEST(PoolEventLevel, ShowsNothingBeforeLevelFive) {
    EventTable game(4);
    game.server.push(EVENT_START, eventRecord(0, 0, 500, 600));
    game.advance(1s);
    EXPECT_FALSE(game.shows<EventDialog0>());
    EXPECT_FALSE(game.events().tryExitGame());

    // The event came at level 4 and was kept without being shown, so entering the machine at level
    // 5 is enough to bring up its panel.
    User::getInstance().level = 5;
    game.enter();
    EXPECT_TRUE(game.shows<EventThemePanel0>());
}

TEST(PoolEventLevel, ALevelUpComparesItsBetWithThePlayersHighest) {
    EventTable game;
    User& user = User::getInstance();
    // As in a tournament, the machine offers less than the player has unlocked.
    const Coins highest = user.unlockBets.back() * 2;
    user.appendMaxbet(highest);
    auto& pool = dynamic_cast<EventControl0&>(game.events().getSubInstance(0));
    // The level-up brings a bet that the player already has. Measured against the machine's lower
    // offer it would look like a raise, and the arrow would appear.
    pool.handleCollect({{.level = user.level + 1, .bet_per_line = highest}});
    pool.showLevelup();
    game.await<LevelUpDialog>();
    game.advance(3s);
    EXPECT_FALSE(game.shows("arrow1"));
}

}  // namespace
}  // namespace valtoria
