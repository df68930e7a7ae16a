/*
 * Checks that stacks of equal symbols continue beyond the edges of the result, that the lobby
 * finds the machine's download, and that a pick game adds its cards to a starting prize. The stack
 * test stops the reel in mid-slide to look at the fillers.
 */
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

TEST(Magic, StacksSlideIntoTheResultAndRunOnAboveIt) {
    Table game{themeId::Magic};
    const Board board{{0, 0, 5}, {0, 0, 6}, {0, 1, 1}, {7, 1, 1}, {8, 2, 2}};
    game.queue(board);
    game.spin();
    // The 5 belongs in row 3. While it is still at row 5 the result has two rows to go, so row 2
    // shows the filler that came in ahead of it.
    game.until([&] { return game.theme().result() && game.theme().cellAt(1, 5).key == Symbol(5); });
    EXPECT_EQ(game.theme().cellAt(1, 2).key, Symbol(0)) << "the filler ahead of the result";
    game.awaitEnd();

    EXPECT_EQ(game.shown(), board);
    // The result of reel 4 ends in 1, so the two cells beyond it go on with 1.
    for (const int row : {4, 5}) EXPECT_EQ(game.theme().cellAt(4, row).key, Symbol(1));
    EXPECT_EQ(game.audio.count("audio/n8"), 3);
    game.playToRest();
}

TEST(Magic, ItsDownloadHoldsTheFileThatTheLobbyLooksFor) {
    Table game{themeId::Magic};
    EXPECT_TRUE(LobbyThemeControl::getInstance().exitResource(themeId::Magic));
}

TEST(Magic, CardsAddToTheStartingPrize) {
    Table game{themeId::Magic};
    winPickGame(game, {{"count", 2}, {"items", {15000, "2 picks", 100, 2000}}, {"win", 5000}, {"coins", 5000}});
    game.shot("magic-start");
    EXPECT_EQ(game.text("ziti1"), "$5,000");
    EXPECT_EQ(game.text("ziti2"), "2");
    openPickScreen(game);
    // Two picks at the start and two from the second card allow four taps: 5000 + 15000 + 100 +
    // 2000 = 22100.
    pickItems(game, {"2", "26", "21", "3"});
    game.shot("magic-picks");
    EXPECT_EQ(reportedWin(game), 22100);
    game.playToRest();
}

}  // namespace
}  // namespace valtoria
