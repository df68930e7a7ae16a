/*
 * Spins tables onto prepared boards and checks what the cells and the result then hold: the
 * experience written on diamonds, the bonus game found on a board that comes without win lines,
 * and the length of strip stretches. A board has to be queued before the spin that lands it.
 */
#include "src/Common/Fonts.h"
#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/config/LevelCurve.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

std::string diamondLabelAt(const Table& game, int reel, int row) {
    const auto label = game.theme().cellAt(reel, row).overlay().as<Label>();
    // A cell with no overlay, or with one that is not a label, gives an empty string, so a missing
    // label fails a comparison instead of being dereferenced.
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
    // Proves that the tap changed the bet. With the same bet, the next check would pass on a label
    // that was not rewritten.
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
        // Ends the edit once the result is in, so later replies keep their win lines.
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

TEST(ThemeCells, ADiamondValueTakesOnlyTheScaleOfItsLength) {
    Table game{themeId::Long};
    game.queue(game.blankWith({{{2, 2}, kDiamond}}));
    game.spinToRest();
    // With one line at level 0 the value is ten line bets.
    const struct {
        Coins lineBet;
        float scale;
    } cases[] = {{80, 0.4f}, {1'234'567, 0.35f}, {1'234'567'890, 0.3f}};
    // Ten line bets give 800, 12345670 and 12345678900, so the texts have 3, 8 and 11 digits and
    // the scale falls with the length.
    for (const auto& [lineBet, scale] : cases) {
        game.theme().updateDiamondExp(1, lineBet, 0);
        const auto label = game.theme().cellAt(2, 2).overlay().as<Label>();
        ASSERT_TRUE(label);
        EXPECT_FLOAT_EQ(label->scale().x, scale) << label->string();
        EXPECT_FLOAT_EQ(label->size().width, FONTS::create(5, label->string())->size().width)
            << label->string() << " is drawn at its scale alone";
        game.shot(fmt::format("diamond-{}", label->string().size()));
    }
}

TEST(ThemeCells, AStretchOfTheStripHasTheLengthAskedFor) {
    Table game{themeId::Long};
    for (const int picks : {1, 4, 13}) EXPECT_EQ(std::ssize(game.theme().getFrames(2, picks)), picks);
    // Without a count the length may differ between calls, so many are tried against the range of
    // 1 to 10.
    for (int draw = 0; draw < 50; ++draw) {
        const auto stretch = std::ssize(game.theme().getFrames(2));
        EXPECT_TRUE(stretch >= 1 && stretch <= 10) << stretch;
    }
}

}  // namespace
}  // namespace valtoria
