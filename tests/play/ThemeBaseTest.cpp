#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/config/LevelCurve.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

std::string diamondLabelAt(const Table& game, int reel, int row) {
    const auto label = game.theme().cellAt(reel, row).overlay().as<Label>();
    return label ? label->string() : "";
}

std::string expectedDiamondValue(const Table& game) {
    const ThemeControl& control = game.ctl();
    return std::to_string(diamondExperience(control.payline, control.lineBet(), User::getInstance().level));
}

TEST(ThemeCells, ADiamondShowsTheExperienceOfTheBetAndLosesItsLabelWithItsKey) {
    Table game{themeId::Long};
    game.queue(game.blankWith({{{2, 2}, kDiamond}}));
    game.spinToRest();
    const std::string before = diamondLabelAt(game, 2, 2);
    EXPECT_EQ(before, expectedDiamondValue(game));

    game.tap("footer/bet");
    game.frame();
    EXPECT_NE(diamondLabelAt(game, 2, 2), before);
    EXPECT_EQ(diamondLabelAt(game, 2, 2), expectedDiamondValue(game)) << "a bet change rewrites the labels on show";

    game.queue(game.blank());
    game.spinToRest();
    EXPECT_FALSE(game.theme().cellAt(2, 2).overlay());
}

TEST(ThemeCells, ABoardWithoutWinLinesFindsItsBonusGameOnTheRichestLine) {
    const auto land = [](Table& game, const Board& board, Json keys) {
        game.queue(board, std::move(keys));
        game.server.edit("batch_spin", [](Json& reply) { reply["list"][0].erase("win_lines"); });
        game.spin();
        game.awaitResult();
        game.server.reset("batch_spin");
        return game.ctl().rets->bonus_game;
    };
    Table game{themeId::Dragon};
    // The middle row holds three; the line 0, 1, 1, 1, 0 holds four.
    const Board board = game.blankWith({{{1, 1}, kBonus}, {{2, 2}, kBonus}, {{3, 2}, kBonus}, {{4, 2}, kBonus}});
    const auto found = land(game, board, Json::object());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->line, 12);
    EXPECT_EQ(found->cells, (std::vector<CellRef>{{1, 1}, {2, 2}, {3, 2}, {4, 2}}));
    game.await<BonusBaseDialog>();
    game.shot("found-bonus-game");
    game.playToRest();

    const auto dealt = land(game, board, {{"bonus_game", {{"count", 1}, {"items", {300}}}}});
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->count, 1) << "the server's own game stays";
    EXPECT_FALSE(dealt->line);
    game.playToRest();

    const auto two = land(game, game.blankWith({{{2, 2}, kBonus}, {{3, 2}, kBonus}}), Json::object());
    EXPECT_FALSE(two);
    game.playToRest();
}

}  // namespace
}  // namespace valtoria
