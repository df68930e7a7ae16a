/*
 * Lets a pool run out inside a tournament and takes its result dialog away in three ways: by the
 * tournament's end, by a change of scene and by a new login. Each time the client must agree with
 * the ledger, so the payment may be neither lost nor made twice.
 */
#include "server/tournaments/Schedule.h"
#include "src/UI/events/EventDialog0.h"
#include "src/UI/events/EventThemePanel0.h"
#include "src/UI/tournament/TourLobbyScene.h"
#include "src/UI/tournament/TourNimboDialog.h"
#include "tests/events/EventTable.h"

namespace valtoria {
namespace {

/// A tournament that is entered while a pool is running.
struct PoolInTournament : testing::TestWithParam<TimedEvent> {
    PoolInTournament() {
        game.playUntilStart(GetParam());
        game.answer("tuo/Button_1");
        // Enough experience for a level-up.
        game.calendar().pool = levelStart(22) - levelStart(21);
        game.goToLobby();
        id = server::startTournament(game.server.core().server(), themeId::Long, 1h);
        game.robot.walkToTournament(id);
        game.spinToRest();
        game.advance(2s);
    }

    EventTable game;
    std::int64_t id = 0;
};

TEST_P(PoolInTournament, TheEndOfTheTournamentComesOverItsDialogAndItIsStillPaid) {
    EXPECT_TRUE(game.shows<EventThemePanel0>());
    game.shot("tour-pool");
    game.runOut();
    game.await<EventDialog0>();
    // The tournament's time is cut short only now, so that its closing dialog is sure to come over
    // the open result.
    server::setTournamentTimeLeft(game.server.core().server(), id, 5s);
    game.await<TourNimboDialog>();
    game.advance(1s);
    game.shot("tour-pool-end");
    EXPECT_FALSE(game.canTap("tuo/Button_1"));

    game.tap("ok");
    game.await<TourLobbyScene>();
    game.advance(1s);
    EXPECT_TRUE(game.agreesWithLedger());
}

TEST_P(PoolInTournament, IsPaidWhenItsDialogGoesWithTheScene) {
    game.runOut();
    game.await<EventDialog0>();
    // The scene is replaced while the result is unanswered, so the payment cannot depend on a tap.
    create<TourLobbyScene>()->run();
    game.advance(1s);
    EXPECT_TRUE(game.agreesWithLedger());
}

TEST_P(PoolInTournament, IsNotPaidAgainWhenALoginTakesItsDialogAway) {
    game.goToLobby();
    game.runOut();
    game.await<EventDialog0>();
    // The new login brings the server's balance. Paying on top of it would put the client ahead of
    // the ledger.
    game.reconnect();
    EXPECT_TRUE(game.agreesWithLedger());
}

INSTANTIATE_TEST_SUITE_P(, PoolInTournament, testing::Values(TimedEvent::coinPool, TimedEvent::experiencePool));

}  // namespace
}  // namespace valtoria
