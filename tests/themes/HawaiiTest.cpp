/*
 * Lands chosen columns on a machine with four rows and checks how a wild four cells tall is pieced
 * together, how it slides to fill its reel and how a multiplier delays the win lines. The payout
 * checks take the stake off the balance before spinning and then expect exactly the total win of
 * the result on top.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

const Column kAllWild(4, kWild);

TEST(Hawaii, TheLowerPiecesOfAWildPassBeforeItsUpperPartLands) {
    Table game{themeId::Hawaii};
    // Four cells land and three more come in ahead of them. The landed wild is the last piece,
    // w/4, so the three ahead have to be w/1 to w/3.
    EXPECT_EQ(landColumn(game, {kWild, 5, 6, 7}, 3, 0), (Strip{"w/1", "w/2", "w/3", "w/4", "5", "6", "7"}));
}

TEST(Hawaii, AWildSlidesUntilItFillsItsReelAndThenPays) {
    // A reel with three wilds has one cell left to cover and takes 0.6 seconds; one with a single
    // wild has three left and takes a full second. The anchor is the middle of the leading row on
    // a picture four cells tall: (3 - 0.5) / 4 = 0.625 and (4 - 0.5) / 4 = 0.875.
    const struct {
        Column landed;
        int leadingRow;
        float anchor;
        double wait;
    } cases[] = {{{kWild, kWild, kWild, kDiamond}, 3, 0.625f, 0.6}, {{5, kScatter, 6, kWild}, 4, 0.875f, 1}};
    for (const auto& [landed, leadingRow, anchor, wait] : cases) {
        Table game{themeId::Hawaii};
        const Coins before = game.coins() - game.ctl().totalBet();
        const Board board{{0, 0, 0, 0}, landed, {0, 0, 0, 0}, {7, 7, 7, 7}, {8, 8, 8, 8}};
        game.queue(board, {{"win_lines", {{{"line", 1}, {"count", 3}, {"symbol", 0}}}}, {"total_win", 700}});
        game.spinToLanding();

        Theme& theme = game.theme();
        EXPECT_TRUE(game.shows("arrow"));
        EXPECT_EQ(theme.board().column(2), kAllWild);
        // The diamond or scatter that the wild covers must no longer count as a special.
        EXPECT_TRUE(theme.specials().s.empty() && theme.specials().d.empty());
        game.advance(Seconds{wait * 0.4});
        game.shot("hawaii-nudge" + std::to_string(leadingRow));
        game.advance(Seconds{wait * 0.4});
        // At 80% of the wait the wild already stands in its final place; the win line follows in
        // the last fifth.
        EXPECT_NEAR(theme.cellAt(2, leadingRow).sprite().anchor().y, anchor, 0.001);
        EXPECT_NEAR(game.until([&] { return game.shows("winLine"); }).count(), wait * 0.2, 0.05);

        game.playToRest();
        EXPECT_EQ(game.shown().column(2), kAllWild);
        EXPECT_FALSE(theme.cellAt(2, 4).overlay());
        EXPECT_EQ(game.coins(), before + 700);
    }
}

TEST(Hawaii, AMultiplierIsOnlyShownAndOneWithoutArtHoldsNothingUp) {
    for (const int multiple : {3, 7}) {
        Table game{themeId::Hawaii};
        const Coins before = game.coins() - game.ctl().totalBet();
        game.queue(game.blank(), {{"win_lines", {{{"line", 1}, {"count", 2}, {"symbol", 0}}}},
                                  {"total_win", 900},
                                  {"theme_win_multiple", multiple}});
        game.spinToLanding();
        game.advance(0.8s);
        game.shot("hawaii-times" + std::to_string(multiple));
        // The picture for 3 still holds the line back after 0.8 seconds. For 7 there is none, so
        // the line shows already and one missing picture is reported.
        EXPECT_EQ(game.shows("winLine"), multiple == 7);
        game.playToRest();
        // The total already includes the multiplier: 900 is paid, not 2700.
        EXPECT_EQ(game.coins(), before + 900);
        EXPECT_EQ(game.takeMissing().size(), multiple == 7 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace valtoria
