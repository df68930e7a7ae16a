/*
 * Plays spins whose result may turn reels wild or hide a coin prize behind the scatters, and
 * checks when the balance moves. Each test first notes the balance less the stake, then queues a
 * result, spins, and compares the balance at set times.
 */
#include "tests/support/Table.h"

namespace valtoria {
namespace {

// The total of 500 already contains the prize, so coinPrize(300) leaves 200 to be paid at once and
// 300 at the reveal.
Json coinPrize(Coins coins) {
    return {{"win_lines", Json::array()},
            {"total_win", 500},
            {"theme_farm_free_spin_game", {{"items", {{2, coins}}}, {"left_items", {{1, 10}}}}}};
}

TEST(Aliens, AirshipsTurnTheirReelsWildBeforeTheWinIsPaid) {
    Table game{themeId::Aliens};
    const Coins before = game.coins() - game.ctl().totalBet();
    // Reel 9 does not exist and must be skipped without stopping reel 3, which comes after it in
    // the list.
    game.queue(game.blankWith({{{3, 2}, kScatter}, {{2, 1}, kDiamond}}), {{"theme_farm_ship_reel", {1, 2, 9, 3}}});
    game.spinToLanding();
    EXPECT_TRUE(game.shows("biggerScatter"));
    game.advance(3s);
    game.shot("aliens-ships");
    EXPECT_EQ(game.shown().column(2), Column(3, kWild));
    EXPECT_NE(game.shown().column(4), Column(3, kWild));

    EXPECT_NEAR(game.until([&] { return game.coins() > before; }).count(), 3.07, 0.1);
    EXPECT_EQ(game.theme().board().at(3, 2), kWild);
    EXPECT_FALSE(game.shows("biggerScatter"));
    game.playToRest();
}

TEST(Aliens, ACoinPrizeIsCreditedWhenItIsRevealed) {
    Table game{themeId::Aliens};
    const Coins before = game.coins() - game.ctl().totalBet();
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{3, 2}, kScatter}, {{5, 3}, kScatter}}), coinPrize(300));
    game.spinToLanding();
    game.advance(0.5s);
    game.tap("scatter3");
    EXPECT_FALSE(game.audio.heard("theme22/audio/s7")) << "the scatters are still appearing";
    game.advance(1s);
    EXPECT_EQ(game.coins(), before + 200);

    EXPECT_TRUE(game.theme().hasPlayed("n4"));
    game.tap("scatter3");
    EXPECT_FALSE(game.theme().hasPlayed("n4")) << "a tap forgets the sounds of the spin";
    game.tap("scatter5");
    EXPECT_NEAR(game.until([&] { return game.coins() == before + 500; }).count(), 1.75, 0.1);
    game.shot("aliens-prize");
    EXPECT_TRUE(game.showsText("300.00") && game.showsPicture("c_1_g.png"));
    game.playToRest();
    game.spinToRest();
    EXPECT_TRUE(game.theme().cellAt(3, 2).isVisible());
}

TEST(Aliens, AGameLeftBeforeTheRevealStillPaysItsPrize) {
    // Leaving must pay the prize whether or not a tap has begun the reveal, and the balance must
    // then match the server's ledger.
    for (const bool tapped : {false, true}) {
        Table game{themeId::Aliens};
        const Coins before = game.coins() - game.ctl().totalBet();
        game.queue(game.blankWith({{{1, 1}, kScatter}, {{3, 2}, kScatter}}), coinPrize(300));
        game.spinToLanding();
        game.advance(1.5s);
        if (tapped) {
            game.tap("scatter3");
            game.advance(0.5s);
        }
        game.back();
        game.advance(1s);
        EXPECT_EQ(game.coins(), before + 500) << tapped;
        EXPECT_EQ(game.coins(), game.server.core().ledger().coins) << tapped;
    }
}

TEST(Aliens, WithNothingToTapOrFlyOverThePrizeIsStillPaid) {
    Table game{themeId::Aliens};
    const Coins before = game.coins() - game.ctl().totalBet();
    Json keys = coinPrize(300);
    // An empty ship list and a board without scatters leave no event that could trigger the
    // payment, so the spin itself has to pay the full 500 within 0.1 s.
    keys["theme_farm_ship_reel"] = Json::array();
    game.queue(game.blank(), keys);
    game.spinToLanding();
    EXPECT_LT(game.awaitEnd(), 0.1s);
    EXPECT_EQ(game.coins(), before + 500);
}

}  // namespace
}  // namespace valtoria
