/*
 * Checks wilds that stay in place as overlays during free spins, and a pick round played on fruit.
 * The held cells come as a list with a spin and are laid when the next spin starts; the pick tests
 * queue a record, tap the fruit and compare the win reported to the server.
 */
#include "src/UI/play/SpinCol.h"
#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

TEST(Gorilla, HeldWildsStandFromTheNextSpinToTheEndOfTheRun) {
    Table game{themeId::Gorilla};
    const Board wilds = game.blankWith({{{4, 1}, kWild}, {{4, 2}, kWild}, {{4, 3}, kWild}, {{5, 3}, kWild}});
    // The repeated cell counts once and the two cells off the board are dropped, leaving four of
    // the seven entries.
    const Json held{{"theme_gorilla_wild_list", {{4, 1}, {4, 2}, {4, 3}, {4, 3}, {5, 3}, {9, 1}, {2, 0}}}};
    winFreeSpins(game, {{wilds, held}, {wilds, Json::object()}});
    game.awaitLanding();
    EXPECT_FALSE(game.shows("gorrila"));

    game.until([&] { return game.theme().reel(1).isSpinning(); });
    game.awaitResult();
    game.tap("spin");
    game.shot("gorilla-held");
    EXPECT_EQ(game.all("gorrila").size(), 5U) << "four wilds and the floor of reel 4";
    game.awaitLanding();
    EXPECT_NE(game.shown().column(4), wilds.column(4)) << "disguised under the overlays";
    // The result itself is unchanged; only the cells drawn under the overlays differ.
    EXPECT_EQ(game.theme().board(), wilds);

    game.playToRest();
    EXPECT_FALSE(game.shows("gorrila"));
}

TEST(Gorilla, TheListThatComesWithTheTriggerIsLaidAtTheFirstFreeSpin) {
    Table game{themeId::Gorilla};
    // A cell that cannot be read costs only itself.
    game.queue(game.blank(), {{"free_spins", 1}, {"theme_gorilla_wild_list", {{2, 2}, "none"}}});
    game.queue(game.blankWith({{{2, 2}, kWild}}));
    game.spinToLanding();
    EXPECT_FALSE(game.shows("gorrila"));
    game.until([&] { return game.ctl().spinning; });
    EXPECT_EQ(game.all("gorrila").size(), 1U);
    game.playToRest();
    EXPECT_FALSE(game.shows("gorrila"));
}

TEST(Gorilla, ThePicksAreCounted) {
    Table game{themeId::Gorilla};
    // Two picks plus the two won with the second fruit make four: 15000 + 2500 + 400 = 17900, and
    // the 900 is left.
    winPickGame(game, {{"count", 2}, {"items", {15000, "2 picks", 2500, 400, 900}}});
    openPickScreen(game);
    pickItems(game, {"fruit2", "fruit5", "fruit12", "fruit7"});
    game.shot("gorilla-picks");
    EXPECT_EQ(reportedWin(game), 17900);
    game.await<BonusBaseDialog>();
    game.advance(2s);
    const Node& holder = game.get("numberParent");
    ASSERT_EQ(holder.children().size(), 1U);
    EXPECT_EQ(holder.children().front()->position(), Vec2(300, 33));
    game.shot("gorilla-result");
    game.playToRest();
}

TEST(Gorilla, MorePicksThanFruitEndWithTheLastFruitOnBothSides) {
    Table game{themeId::Gorilla};
    winPickGame(game, {{"count", 14}, {"items", Json(14, 100)}});
    openPickScreen(game);
    game.until([&] {
        game.robot.tapSomething();
        game.advance(1.5s);
        return game.server.count("collect_bonus_game_coins") > 0;
    });
    // Twelve fruits can be tapped, so twelve of the fourteen values pay 100 each.
    EXPECT_EQ(reportedWin(game), 1200);
    game.playToRest();
}

}  // namespace
}  // namespace valtoria
