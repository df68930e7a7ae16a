/*
 * Plays scripted spins on the Vikings machine and checks, at set moments, which pictures are up
 * and what the player holds, so the order of the effects is tested along with their outcome.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

TEST(Vikings, TheCupShowsTheMultiplierBeforeTheServersWinIsPaid) {
    Table game{themeId::Vikings};
    // The stake is taken off in advance. Equality with this value after the cup appears means the
    // bet is gone and the 250 is still to come.
    const Coins staked = game.coins() - game.ctl().totalBet();
    game.queue(game.blank(), {{"theme_vikings_win_multiple", 5}, {"total_win", 250}});
    game.spinToLanding();
    EXPECT_FALSE(game.shows("Particle_7"));
    game.advance(1s);
    game.shot("vikings_cup");
    EXPECT_TRUE(game.showsPicture("winShow/05.png") && game.shows("Particle_7"));
    EXPECT_EQ(game.coins(), staked);
    EXPECT_NEAR(game.awaitEnd().count(), 0.76, 0.05);
    game.playToRest();
    EXPECT_EQ(game.coins(), staked + 250);

    // A multiple of 500 queued without a total_win must not keep the spin open: it is already over
    // at landing.
    game.queue(game.blank(), {{"theme_vikings_win_multiple", 500}});
    game.spinToLanding();
    EXPECT_FALSE(game.ctl().spinning);
}

TEST(Vikings, ScatterCopiesLeaveWithTheirReelsAndReturnAfterTheFire) {
    Table game{themeId::Vikings};
    startFreeSpins(game, game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}, {{3, 3}, kScatter}}), {game.blank()});
    game.advance(1s);
    EXPECT_FALSE(game.shows("bigger"));
    EXPECT_TRUE(game.showsPicture("freespin/back_left.png"));
    game.playToRest();
    game.advance(2s);
    EXPECT_EQ(game.all("bigger").size(), 3u);
    EXPECT_FALSE(game.showsPicture("freespin/back_left.png"));
}

}  // namespace
}  // namespace valtoria
