/*
 * Checks how changer symbols turn into the symbol that the result names, and how scatters are
 * counted along an unbroken chain of reels. The first test times the steps after the landing; the
 * second also edits the theme's own result and has the specials worked out again.
 */
#include "tests/support/Table.h"

namespace valtoria {
namespace {

TEST(Knight, EveryChangerBecomesTheNamedSymbolBeforeTheWin) {
    Table game{themeId::Knight};
    const Coins staked = game.coins() - game.ctl().totalBet();
    game.queue(game.blankWith({{{1, 1}, "c"}, {{2, 1}, "c"}, {{3, 1}, "c"}}), {{"theme_knight_changer", 0}});
    game.spinToLanding();
    EXPECT_EQ(game.shown(), game.blankWith({{{1, 1}, 0}, {{2, 1}, 0}, {{3, 1}, 0}}));
    EXPECT_EQ(game.theme().board(), game.shown());
    EXPECT_EQ(game.coins(), staked);
    game.advance(0.6s);
    game.shot("knight_changer");
    // The change takes 65 frames and the pipeline another 0.25 seconds, 1.33 in all, of which 0.6
    // have already been advanced.
    EXPECT_NEAR(game.awaitEnd().count(), 65.0 / 60 + 0.25 - 0.6, 0.05);
    game.playToRest();
    EXPECT_GE(game.coins(), staked + 20 * game.ctl().lineBet());

    game.queue(game.blank(), {{"theme_knight_changer", "w"}});
    game.spinToLanding();
    // Without a changer on the board, the name in the result costs no extra time.
    EXPECT_NEAR(game.awaitEnd().count(), 0.25, 0.05);
}

TEST(Knight, ScattersCountAndAnticipateOnlyWhileTheChainLasts) {
    Table game{themeId::Knight};
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{1, 2}, kScatter}, {{2, 4}, kScatter}, {{4, 1}, kScatter}}));
    game.spinToLanding();
    // Reel 3 has no scatter, so the chain ends at reel 2 and the scatter on reel 4 is left out.
    EXPECT_EQ(game.theme().specials().s, (RowsByReel{{1, {1, 2}}, {2, {4}}}));
    EXPECT_EQ(game.all("speedup").size(), 2u);

    // A reference, so the edits below change the result that genSpecials reads.
    SpinResult& unevaluated = *game.theme().result();
    // Without win lines the free spins are worked out from the board. The three scatters of the
    // chain win none.
    unevaluated.win_lines.reset();
    game.theme().genSpecials();
    EXPECT_FALSE(unevaluated.free_spins);
    // Two scatters on reel 3 join reel 4 to the chain again: 2 + 1 + 2 + 1 = 6 scatters, which win
    // 11 free spins.
    unevaluated.item_list.setColumn(3, {kScatter, 1, 2, kScatter});
    game.theme().genSpecials();
    EXPECT_EQ(unevaluated.free_spins, 11);
}

}  // namespace
}  // namespace valtoria
