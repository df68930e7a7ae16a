/*
 * Checks wild symbols on the Oldemark and Moon machines: which of them form a chain from reel 1,
 * how they are drawn and animated, and how they pay. The tests queue exact boards, spin, and then
 * read both the theme's records and the pictures on screen. Boards are lists of reels, and single
 * cells are given as reel, then row, both counted from 1.
 */
#include "src/Themes/kit/WildChainTheme.h"
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

constexpr Symbol W = kWild, V = kSecondWild;

/// The rows on which the tall pictures of a reel's window are centred.
std::vector<int> tallMiddles(const Theme& theme, int reel) {
    std::vector<int> rows;
    for (int row = 1; row <= theme.row; ++row) {
        const Sprite& sprite = theme.cellAt(reel, row).sprite();
        // A picture over two cells high counts as tall. Its sprite may be shifted from its own
        // cell, so the shift in whole cells is added to the row: a sprite of row 1 moved by minus
        // one cell is centred on row 0, outside the window.
        if (sprite.size().height > 2 * theme.cellh)
            rows.push_back(row + static_cast<int>(sprite.position().y / theme.cellh));
    }
    return rows;
}

TEST(WildChain, ReachesFromReelOneAndIsAnticipatedWhileItHolds) {
    for (const int id : {themeId::Oldemark, themeId::Moon}) {
        Table game{id};
        game.queue(game.blankWith({{{1, 1}, W}, {{1, 2}, W}, {{2, 1}, V}, {{4, 1}, W}}));
        game.spinToLanding();
        // Reel 1 holds wilds in rows 1 and 2, yet just row 2 is recorded. Reel 3 has none, so the
        // chain ends at reel 2 and the wild on reel 4 is known as a wild without belonging to it.
        EXPECT_EQ(game.theme().specials().s, (RowsByReel{{1, {2}}, {2, {1}}}));
        EXPECT_TRUE(game.theme().specials().isWild(4, 1));
        EXPECT_EQ(game.all("speedup").size(), 2u);
        EXPECT_TRUE(game.audio.heard("n5-2") && !game.audio.heard("n5-3"));
        game.playToRest();

        // Three neighbouring reels with wilds make no chain when reel 1 has none.
        game.queue(game.blankWith({{{2, 1}, V}, {{3, 1}, W}, {{4, 1}, W}}));
        game.spinToLanding();
        EXPECT_TRUE(game.theme().specials().s.empty());
        EXPECT_FALSE(game.shows("speedup"));
        game.playToRest();
    }
}

TEST(Oldemark, EachWildIsOnePictureThatComesBackAfterFreeSpins) {
    Table game{themeId::Oldemark};
    const Board trigger{{W, 5, 5, 5}, {V, V, 6, 6}, {7, W, W, W}, {8, 8, V, V}, {9, 9, 9, W}};
    const auto expectTallWilds = [&] {
        // With pictures three cells high, the wild in row 1 of reel 1 is the edge of one centred
        // on row 0, and rows 2 to 4 of reel 3 are one centred on row 3. On reel 5 a wild in row 4
        // belongs to a centre at row 5.
        const std::vector<int> middles[] = {{0}, {1}, {3}, {4}, {5}};
        for (int reel = 1; reel <= kReels; ++reel) EXPECT_EQ(tallMiddles(game.theme(), reel), middles[reel - 1]);
        EXPECT_EQ(game.shown(), trigger);
    };
    game.queue(trigger, {{"free_spins", 1}});
    game.queue(game.blank());
    game.spinToLanding();
    expectTallWilds();
    game.shot("oldemark-chain");
    game.until([&] { return game.showsPicture("w/36.png") && game.showsPicture("v/36.png"); });

    game.playToRest();
    game.advance(1.5s);
    expectTallWilds();
}

TEST(Oldemark, ASecondLineDoesNotRestartATallWild) {
    Table game{themeId::Oldemark};
    game.queue({{5, 5, 5, 5}, {V, V, V, 6}, {5, 5, 5, 5}, {8, 8, 8, 8}, {W, W, W, W}});
    game.spinToLanding();
    // Four wilds fill reel 5, one more than a tall picture covers, and no tall picture is made
    // there.
    EXPECT_TRUE(tallMiddles(game.theme(), 5).empty());
    game.until([&] { return game.showsPicture("v/10.png"); });

    // Stands in for another line through the same wild while its animation runs. One frame later
    // the picture must still be v/10.png, which a restart would have replaced.
    game.theme().runWildAction(game.theme().animateNode(), 2, 1);
    game.frame();
    EXPECT_TRUE(game.showsPicture("v/10.png"));
    game.playToRest();
}

TEST(Moon, EachWildHasItsOwnShowAndBothShineInFreeSpins) {
    Table game{themeId::Moon};
    const Board trigger = game.blankWith({{{1, 1}, W}, {{2, 3}, V}, {{3, 1}, W}});
    game.queue(trigger, {{"free_spins", 2}});
    game.queue({{0, 0, 0}, {V, V, V}, {0, 0, 0}, {7, 7, 7}, {8, 8, 8}});
    game.queue(game.blank());
    game.spin();
    // Each wait starts where the previous one ended, so a picture that came and went too early
    // would not be found.
    for (const char* picture : {"wild_notify/1.png", "vild_notify/1.png", "vild/1.png", "back_right_f.png"}) {
        game.until([&] { return game.showsPicture(picture); });
    }
    EXPECT_EQ(game.theme().nextSpinInterval, 2s);

    game.until([&] { return game.shows("winLine"); });
    EXPECT_EQ(game.theme().nextSpinInterval, 3s);
    EXPECT_EQ(game.all("skyLight").size(), 2u);
    game.playToRest();
    game.advance(1.5s);
    EXPECT_FALSE(game.shows("skyLight") || game.showsPicture("back_right_f.png"));
    EXPECT_EQ(game.shown(), trigger);
}

TEST(Moon, WithoutWinLinesTheSecondWildCountsInItsOwnCellOnly) {
    Table game{themeId::Moon};
    const Board board{{0, 1, 2}, {3, V, 4}, {0, 1, 2}, {7, 7, 7}, {8, 8, 8}};
    // Only the one cell becomes a wild. Reels 1 and 3 are alike, so treating the whole of reel 2
    // as wild would match 0, 1 and 2 on further lines and pay more.
    const Board asWild{{0, 1, 2}, {3, W, 4}, {0, 1, 2}, {7, 7, 7}, {8, 8, 8}};
    const Coins before = game.coins() - game.ctl().totalBet();
    // Without win_lines in the reply the win has to come from the client's own evaluation of the
    // board.
    game.server.edit("batch_spin", [](Json& reply) { reply["list"][0].erase("win_lines"); });
    game.queue(board);
    game.spinToLanding();
    game.awaitEnd();
    const Wins expected = evaluateLines(asWild, game.ctl().playedLines(), defaultPayTable(), game.ctl().lineBet());
    // Guards the next check, which a board that pays nothing could pass by accident.
    EXPECT_GT(expected.coins, 0);
    EXPECT_EQ(game.coins(), before + expected.coins);
}

}  // namespace
}  // namespace valtoria
