/*
 * Plays one scripted free-spin run twice, once tapping the start page away and once waiting it
 * out, and checks which pictures two symbols show during the run and after it.
 */
#include "tests/support/Table.h"

namespace valtoria {
namespace {

TEST(Ninja, TwoSymbolsAreWildBeyondReelOneInFreeSpins) {
    for (const bool tapsStart : {true, false}) {
        Table game{themeId::Ninja};
        game.queue(game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}, {{3, 3}, kScatter}, {{4, 1}, 0}}),
                   {{"free_spins", 2}});
        game.spinToLanding();
        // Reels 1 and 3 share only the 5 and reel 2 has none, so a line of three needs the 0 or 1
        // on reel 2 to stand in as wild.
        game.queue({{0, 5, 6}, {1, 0, 7}, {8, 5, 9}, {2, 2, 2}, {3, 3, 3}});
        game.await("bg/start");
        game.advance(1s);
        game.shot("ninja-start");
        if (tapsStart) game.tap("bg/start");
        // Counted from 1 s after the page appeared; left alone, it holds the spin back for some 4
        // s more.
        EXPECT_NEAR(game.until([&] { return game.ctl().spinning; }).count(), tapsStart ? 0.78 : 4, 0.1);

        game.awaitLanding();
        const auto pictureAt = [&](int reel, int row) { return game.theme().cellAt(reel, row).sprite().picture(); };
        EXPECT_TRUE(pictureAt(1, 1).ends_with("i_0.png"));
        EXPECT_TRUE(pictureAt(2, 1).ends_with("i_1_w.png"));
        game.until([&] { return game.audio.heard("theme35/audio/w2"); }, 10s);
        EXPECT_GT(game.ctl().freewin, 0);
        EXPECT_EQ(game.ctl().freespin, 1);
        EXPECT_DOUBLE_EQ(game.theme().nextSpinInterval.count(), 2.9);
        game.advance(0.5s);
        game.shot("ninja-wild");

        game.playToRest();
        EXPECT_TRUE(pictureAt(4, 1).ends_with("i_0.png"));
    }
}

}  // namespace
}  // namespace valtoria
