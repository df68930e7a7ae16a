/*
 * Checks the wheel that precedes the free spins and the bar that a reel full of wilds turns into
 * during them. Each test wins its run through the same helper, then queues the boards of the free
 * spins and waits for the dialog that leads into them.
 */
#include "src/UI/play/FreeSpinDialog.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

// Sends the value for the wheel along with three scatters, and returns once that spin has landed.
// The run has not begun by then, so callers can still queue its boards.
void winFreeSpins(Table& game, int onTheWheel) {
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}, {{3, 3}, kScatter}}),
               {{"free_spins", 3}, {"theme_panda_free_spin_game", {{"items", {onTheWheel}}}}});
    game.spinToLanding();
}

TEST(Panda, TheWheelStopsOnTheServersValue) {
    Table game{themeId::Panda};
    winFreeSpins(game, 3);
    game.await("tuo/start");
    game.advance(2s);
    game.tap("tuo/start");
    game.until([&] { return game.audio.heard("theme21/audio/b3"); });
    game.shot("panda-wheel");

    EXPECT_TRUE(game.shows("bg_3/3"));
    const int steps = game.audio.count("theme21/audio/b4") + 1;
    // The three totals are whole rounds of six plus the 3 that was sent: 27 = 4 * 6 + 3, 33 = 5 *
    // 6 + 3, 39 = 6 * 6 + 3.
    EXPECT_TRUE(steps == 27 || steps == 33 || steps == 39) << steps;
    EXPECT_NEAR(game.until([&] { return game.shows<FreeSpinDialog>(); }).count(), 0.5 + 1.3 + 0.25, 0.1);
    game.playToRest();
}

TEST(Panda, AFullReelOfWildsIsOneBarOnlyInFreeSpins) {
    Table game{themeId::Panda};
    const Board wilds = game.blankWith({{{2, 1}, kWild}, {{2, 2}, kWild}, {{2, 3}, kWild}, {{3, 1}, 9}});
    game.queue(wilds);
    game.spinToRest();
    EXPECT_TRUE(game.theme().cellAt(2, 1).sprite().picture().ends_with("i_w.png"));

    // With this value the test taps no wheel and waits for the dialog directly.
    const int notOnTheWheel = 4;
    winFreeSpins(game, notOnTheWheel);
    game.queue(wilds);
    game.await<FreeSpinDialog>({}, 3.2s);
    game.awaitLanding();
    for (int row = 1; row <= 3; ++row) {
        const Sprite& piece = game.theme().cellAt(2, row).sprite();
        EXPECT_TRUE(piece.picture().ends_with("i_w_b.png"));
        // Each cell carries the whole bar, anchored at the middle of its own third: 0.167, 0.5 and
        // 0.833 for rows 1 to 3.
        EXPECT_NEAR(piece.anchor().y, (row - 0.5) / 3, 0.001);
    }
    game.until([&] { return game.audio.heard("theme21/audio/w2"); }, 10s);
    EXPECT_FALSE(game.audio.isPlaying("theme21/audio/w1"));
    game.advance(0.5s);
    game.shot("panda-bar");
    game.playToRest();
}

TEST(Panda, InFreeSpinsAWinningReelOfWildsPlaysTheBarOnReelOneToo) {
    Table game{themeId::Panda};
    winFreeSpins(game, 4);
    Board board = game.blank();
    for (int reel = 1; reel <= 3; ++reel) {
        // Reel 1 is all wild beside two reels of 9, so the wilds there are part of a win.
        for (int row = 1; row <= 3; ++row) board.set(reel, row, reel == 1 ? kWild : Symbol{9});
    }
    game.queue(board);
    game.await<FreeSpinDialog>({}, 3.2s);
    game.awaitLanding();
    game.until([&] { return game.audio.heard("theme21/audio/w2"); }, 10s);
    game.playToRest();
}

}  // namespace
}  // namespace valtoria
