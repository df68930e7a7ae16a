/*
 * Checks a choice made before free spins: one of the performers is tapped, and the number sent
 * with the following spin request names the symbol that counts as wild. The tests follow the
 * choice from the pick screen to the end of the run, after a restart, and with requests fetched in
 * batches.
 */
#include "src/UI/play/FreeSpinDialog.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

/// Wins free spins on a board that also shows bar 1 whole on reel 4.
void winFreeSpins(Table& game) {
    Board board = game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}, {{3, 3}, kScatter}});
    board.setColumn(4, {1, 1, 1, 5});
    game.queue(board, {{"free_spins", 3}});
    game.spinToLanding();
}

void pick(Table& game, std::string_view performer) {
    game.await("tuo/di");
    // Waits a further 1.6 s after the screen appears before tapping.
    game.advance(1.6s);
    game.tap(performer);
}

TEST(Carnival, ThePickedBarIsWildUntilTheFreeSpinsEnd) {
    Table game{themeId::Carnival};
    winFreeSpins(game);
    game.queue({{3, 3, 3, 3}, {1, 1, 4, 4}, {3, 5, 5, 0}, {6, 1, 1, 1}, {7, 7, 7, 7}});
    pick(game, "nv2");
    // A second tap must not change the choice: 1 is still sent below.
    game.tap("nv3");
    game.advance(2s);
    game.shot("carnival-pick");
    EXPECT_NEAR(game.until([&] { return game.shows<FreeSpinDialog>(); }).count(), 1 + 10 / 60.0, 0.1);

    game.awaitLanding();
    game.shot("carnival-wild");
    EXPECT_EQ(game.lastSent("batch_spin")["symbol_to_wild"], 1);
    const auto pictureAt = [&](int reel, int row) { return game.theme().cellAt(reel, row).sprite().picture(); };
    EXPECT_TRUE(pictureAt(2, 1).ends_with("i_1_w.png"));
    EXPECT_TRUE(pictureAt(3, 4).ends_with("i_0.png"));
    EXPECT_TRUE(game.shows("firework"));
    game.until([&] { return game.ctl().freewin > 0 && game.audio.heard("theme33/audio/w1"); }, 10s);
    game.advance(0.5s);
    game.shot("carnival-win");

    game.playToRest();
    // Reel 4 of the triggering board, back after the run, shows symbol 1 in its plain picture.
    EXPECT_TRUE(pictureAt(4, 2).ends_with("i_1.png"));
    game.spinToRest();
    EXPECT_FALSE(game.lastSent("batch_spin").contains("symbol_to_wild"));
}

TEST(Carnival, AResumedRunWaitsForANewPick) {
    Table game{themeId::Carnival};
    winFreeSpins(game);
    game.restartAndEnter();
    game.advance(10s);
    EXPECT_FALSE(game.ctl().spinning);

    pick(game, "nv1");
    game.awaitLanding();
    EXPECT_EQ(game.lastSent("batch_spin")["symbol_to_wild"], 0);
    game.playToRest();
}

TEST(Carnival, NoFreeSpinIsFetchedBeforeThePick) {
    // With three spins to a batch a free spin could be requested early, but its wild is unknown
    // until the pick, so just the paid spin's request may be counted.
    Table game{themeId::Carnival, {.level = 100, .batchSize = 3}};
    winFreeSpins(game);
    game.until([&] { return game.shows("tuo/di"); });
    EXPECT_EQ(game.server.count("batch_spin"), 1);
}

}  // namespace
}  // namespace valtoria
