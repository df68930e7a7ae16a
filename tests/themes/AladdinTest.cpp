/*
 * Lands stacked symbols in a paid spin and then in free spins, and checks that free spins draw
 * each stack as slices of one tall picture. After the run the trigger board must be back with
 * ordinary pictures.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

TEST(Aladdin, GiantsStandOnlyInFreeSpinsAndWinAsOnePicture) {
    Table game{themeId::Aladdin};
    EXPECT_EQ(landColumn(game, {1, 5, 0, 0}, 0, 0), (Strip{"1", "5", "0", "0"}));

    const Board trigger = game.blankWith({{{2, 1}, kScatter}, {{3, 1}, kScatter}, {{4, 1}, kScatter}, {{5, 2}, 0}});
    const Column lowGiant{0, 0, 1, 1};
    const Board giants{lowGiant, lowGiant, lowGiant, {1, 1, 0, 0}, {1, 1, 1, 1}};
    startFreeSpins(game, trigger, {giants, giants});
    EXPECT_EQ(watchLanding(game, 2, 1).front(), "0/1");
    game.awaitLanding();

    Theme& theme = game.theme();
    Strip column;
    for (int row = 1; row <= 5; ++row) column.push_back(describeCell(theme, theme.cellAt(2, row)));
    // Giants are three rows high: the two 0s show slices 2 and 3, slice 1 being cut off above, and
    // the third slice of 1 falls in row 5, below the board.
    EXPECT_EQ(column, (Strip{"0/2", "0/3", "1/1", "1/2", "1/3"}));
    EXPECT_EQ(game.shown(), giants);

    game.until([&] { return game.shows("winLine"); });
    game.frame();
    EXPECT_EQ(theme.nextSpinInterval, 3s);
    EXPECT_EQ(game.audio.count("theme8/audio/w2") + game.audio.count("theme8/audio/w3"), 1);
    for (const Symbol key : theme.getPlainColumn()) EXPECT_GT(key.number(), 1);

    game.playToRest();
    game.advance(1.5s);
    EXPECT_EQ(game.shown(), trigger);
    EXPECT_FALSE(game.showsPicture("i_0_f.png") || game.showsPicture("i_1_f.png"));
}

}  // namespace
}  // namespace valtoria
