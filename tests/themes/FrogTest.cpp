/*
 * Checks the symbols around a landed scatter column, how its cells overlap, and the bird that is
 * on screen during free spins.
 */
#include <cctype>

#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

TEST(Frog, PlainSymbolsSurroundAColumnWithAScatter) {
    Table game{themeId::Frog};
    // Repeated because a single spin could show plain symbols at both ends by chance.
    for (int spin = 0; spin < 20; ++spin) {
        // The strip holds one cell above the board, its three rows and one below.
        const Strip strip = landColumn(game, {kWild, kScatter, 4}, 1, 1);
        EXPECT_TRUE(std::isdigit(strip.front()[0]) && std::isdigit(strip.back()[0])) << testing::PrintToString(strip);
    }
    EXPECT_GT(game.theme().cellAt(2, 2).zOrder(), game.theme().cellAt(2, 1).zOrder());
}

TEST(Frog, TheBirdFliesThroughFreeSpins) {
    Table game{themeId::Frog};
    startFreeSpins(game, game.blankWith({{{1, 1}, kScatter}, {{2, 1}, kScatter}, {{3, 1}, kScatter}}),
                   {game.blank(), game.blank()});
    game.advance(4s);
    EXPECT_EQ(game.all("flyBird").size(), 1u);
    game.playToRest();
    EXPECT_FALSE(game.shows("flyBird") || game.shows("belowItem"));
}

}  // namespace
}  // namespace valtoria
