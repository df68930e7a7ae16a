/*
 * Checks that a wild three cells tall stays whole on a board of three rows, with its hidden pieces
 * in the cells that pass before and after the result. Some tests compare the strip of passing
 * cells with an expected one, others look at pieces and anchors on the resting reel.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

TEST(India, RunsAndWildsAreCompletedOnBothSidesOfAResult) {
    Table game{themeId::India};
    // Two cells come ahead of the result and two after it. The first wild lands as w/3 and needs
    // w/1 and w/2 ahead; the last lands as w/1 and is completed afterwards.
    EXPECT_EQ(landColumn(game, {kWild, 5, kWild}, 2, 2), (Strip{"w/1", "w/2", "w/3", "5", "w/1", "w/2", "w/3"}));
    EXPECT_EQ(landColumn(game, {kWild, kWild, 2}, 1, 2), (Strip{"w/1", "w/2", "w/3", "2", "2", "2"}));
    EXPECT_EQ(landColumn(game, {3, 3, 3}, 3, 2), Strip(8, "3"));
    // The run of 3s goes on past the cells seen so far, with one more waiting as a filler.
    EXPECT_EQ(game.theme().fillers(2), std::deque<Symbol>{3});

    EXPECT_EQ(landColumn(game, {0, kWild, kWild}, 2, 1), (Strip{"0", "0", "0", "w/1", "w/2", "w/3"}));
    EXPECT_TRUE(game.shows("belowItem"));
    // Row 2 holds the first of three pieces, whose middle lies at (1 - 0.5) / 3 = 1/6 of the
    // picture.
    EXPECT_FLOAT_EQ(game.theme().cellAt(2, 2).sprite().anchor().y, 1.f / 6);
    EXPECT_FLOAT_EQ(game.theme().cellAt(2, 1).sprite().anchor().y, 0.5f);
}

TEST(India, AWildIsNeverCutWhateverTheMomentOfTheResult) {
    Table game{themeId::India};
    for (int spin = 0; spin < 25; ++spin) {
        game.queue(game.blank());
        game.spin();
        const Strip strip = watchLanding(game, 4, 100);
        for (std::size_t i = 0; i + 1 < strip.size(); ++i) {
            // Comparing both sides for equality also catches a w/2 that has no w/1 before it.
            EXPECT_EQ(strip[i] == "w/1", strip[i + 1] == "w/2");
            EXPECT_EQ(strip[i] == "w/2", strip[i + 1] == "w/3");
        }
        game.playToRest();
    }
}

TEST(India, TheBoardComesBackWholeAfterFreeSpins) {
    Table game{themeId::India};
    const Board trigger = game.blankWith({{{1, 1}, kScatter}, {{2, 1}, kScatter}, {{3, 1}, kScatter}, {{5, 3}, kWild}});
    startFreeSpins(game, trigger, {game.blank()});
    game.playToRest();
    game.advance(1.5s);

    EXPECT_EQ(game.shown(), trigger);
    for (int piece = 1; piece <= 3; ++piece) {
        // The wild landed in row 3 as its first piece, so the other two stand in rows 4 and 5,
        // outside the window.
        EXPECT_EQ(describeCell(game.theme(), game.theme().cellAt(5, 2 + piece)), "w/" + std::to_string(piece));
    }
}

}  // namespace
}  // namespace valtoria
