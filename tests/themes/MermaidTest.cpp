/*
 * Checks the bar that three equal symbols form on reel 1, the time it takes among the steps after
 * a landing, and the respins that follow while cells are held. Respin boards come with the first
 * result and are played one after another. A tournament has to be started on the server before the
 * machine can be entered through it.
 */
#include "server/tournaments/Schedule.h"
#include "src/Controllers/tournament/TournamentControl.h"
#include "src/UI/lobby/LobbyScene.h"
#include "tests/themes/Respins.h"
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

TEST(Mermaid, AStackThatTheEdgeCutsGoesOnOutsideTheWindow) {
    Table game{themeId::Mermaid};
    // A stack is three cells tall. One cell of it lands in the window, so the other two pass
    // ahead; in the next column two land and the third follows.
    EXPECT_EQ(landColumn(game, {0, 5, 6}, 2, 0), (Strip{"0", "0", "0", "5", "6"}));
    EXPECT_EQ(landColumn(game, {5, 0, 0}, 0, 1), (Strip{"5", "0", "0", "0"}));
}

TEST(Mermaid, TheBarHoldsThePipelineAndLeavesItsCellsCentred) {
    Table game{themeId::Mermaid};
    game.queue(withColumn(game.blank(), 1, {0, 0, 0}));
    game.spin();
    game.awaitLanding(1);
    EXPECT_NEAR(game.awaitEnd().count(), 1.7, 0.06);
    EXPECT_TRUE(game.theme().cellAt(1, 3).sprite().picture().ends_with("i_0_b.png"));
    EXPECT_EQ(game.audio.count("w2"), 1);

    game.queue(game.blank());
    game.spinToRest();
    // The cells that carried the bar are used again, so their anchors must be back in the middle.
    for (const auto& cell : game.theme().reel(1).cells()) EXPECT_EQ(cell->sprite().anchor().y, 0.5f);
}

TEST(Mermaid, InATournamentTheStarsComeBeforeTheBar) {
    Table game{themeId::Mermaid};
    game.back();
    game.await<LobbyScene>();
    game.robot.walkToTournament(server::startTournament(game.server.core().server(), themeId::Mermaid, 10min));
    game.playToRest();
    // The cast to a reference throws if the machine was not opened as a tournament, so the test
    // can't go on with the wrong control.
    const auto& control = dynamic_cast<TournamentControl&>(game.ctl());
    const int before = control.tournament_stars;
    Board board = withColumn(game.blank(), 1, {0, 0, 0});
    board.set(3, 2, "o");
    game.queue(board, {{"tournament_stars", {{"diamond_star", 1}}}});
    game.spin();
    game.awaitLanding(kReels);
    game.advance(0.1s);
    EXPECT_EQ(control.tournament_stars, before + 1) << "the stars step is the first after the collect meter";
    game.playToRest();
}

TEST(Mermaid, AWinThroughTheBarPlaysTheBarsPicturesAndThePauseGrows) {
    Table game{themeId::Mermaid};
    Board board = game.blank();
    for (const int reel : {1, 2, 3}) board.setColumn(reel, {0, 0, 0});
    game.queue(board);
    game.spin();
    game.awaitEnd();
    std::vector<Vec2> places;
    for (const auto& sprite : game.all<Sprite>()) {
        if (sprite->picture().ends_with("i_0_b/1.png")) places.push_back(sprite->position());
    }
    // getCellPos takes the row first: this is the middle row of reel 1. Reels 2 and 3 are full of
    // the same symbol but get no bar.
    EXPECT_EQ(places, std::vector{game.theme().getCellPos(2, 1)});
    EXPECT_NEAR(game.theme().nextSpinInterval.count(), 2.9, 1e-9);
    game.playToRest();
}

TEST(Mermaid, CellsAreHeldAsTheyLandEvenAfterAFastStop) {
    Table game{themeId::Mermaid};
    const Coins staked = game.coins() - game.ctl().totalBet();
    const Board landed =
        withColumn(game.blankWith({{{3, 2}, kWild}, {{5, 1}, 0}, {{5, 2}, 0}, {{5, 3}, 0}}), 1, {0, 0, 0});
    const Board first = withColumn(landed, 4, {kWild, 0, 0});
    // Reel 4 fills up in the first respin and is then held, while reel 2 still has a 4 in the last
    // board.
    const Board last = withColumn(first, 2, {4, 0, 0});
    // A board that cannot be read costs only itself.
    game.queue(landed, {{"spin_respin_list", {toJson(first), "none", toJson(last)}}, {"total_win", 900}});
    game.spin();
    game.awaitResult();
    // Stopping the reels early must not skip the holding of cells.
    game.ctl().fastStop();
    game.await("pop_2");
    EXPECT_EQ(game.all("held").size(), 4u);
    game.advance(1s);
    game.shot("mermaid_count");
    // One second of the count has already passed, so the respin starts about three seconds after
    // pop_2 shows.
    EXPECT_NEAR(game.until([&] { return game.theme().reel(2).isSpinning(); }).count(), 2, 0.06);
    EXPECT_TRUE(game.shows("bubbles"));
    game.advance(0.5s);
    game.shot("mermaid_respin");

    // The first respin turns reels 2, 3 and 4, the last only 2 and 3. The unreadable entry between
    // them adds no landing.
    EXPECT_EQ(watchRespins(game), (std::vector{2, 3, 4, 2, 3}));
    EXPECT_EQ(game.shown(), last);
    EXPECT_EQ(game.audio.count("rb1"), 5);
    EXPECT_FALSE(game.shows("held") || game.shows("bubbles"));
    game.playToRest();
    EXPECT_EQ(game.coins(), staked + 900);
}

}  // namespace
}  // namespace valtoria
