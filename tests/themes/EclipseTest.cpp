/*
 * Checks that symbols come in runs of four that go on beyond the board, and that anticipation
 * depends on the number of scatter cells.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

TEST(Eclipse, RunsOfFourAreCompletedOnBothSidesOfAResult) {
    Table game{themeId::Eclipse};
    EXPECT_EQ(landColumn(game, {kScatter, kScatter, 1, 1}, 2, 2), (Strip{"s", "s", "s", "s", "1", "1", "1", "1"}));
    EXPECT_EQ(landColumn(game, Column(4, kScatter), 4, 2), Strip(10, "s"));
}

TEST(Eclipse, SixScatterCellsAnticipateEveryLaterReel) {
    Table game{themeId::Eclipse};
    // Two scatters on reel 2 make five cells with three on reel 1, too few, and six with four.
    for (const int onFirstReel : {3, 4}) {
        Board board = game.blankWith({{{2, 1}, kScatter}, {{2, 2}, kScatter}});
        for (int row = 1; row <= onFirstReel; ++row) board.set(1, row, kScatter);
        game.queue(board);
        game.spin();
        game.awaitResult();
        for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(game.theme().checkSpeedUp(reel), onFirstReel == 4 && reel > 2);
        game.playToRest();
    }
}

}  // namespace
}  // namespace valtoria
