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

}  // namespace
}  // namespace valtoria
