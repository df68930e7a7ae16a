/*
 * Checks how a reel strip continues a run of scatters past the edge of a result, and how the
 * machine is dressed during free spins.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

TEST(Pirates, ScatterRunsAreCompletedOnBothSidesOfAResult) {
    Table game{themeId::Pirates};
    // Runs are three long: two scatters at the start of the result get the third before it, and a
    // single one at the end gets two after it.
    EXPECT_EQ(landColumn(game, {kScatter, kScatter, 5}, 1, 0), (Strip{"s", "s", "s", "5"}));
    EXPECT_EQ(landColumn(game, {4, 5, kScatter}, 0, 2), (Strip{"4", "5", "s", "s", "s"}));
}

TEST(Pirates, FreeSpinsAreDressedUntilTheyEnd) {
    Table game{themeId::Pirates};
    Board trigger = game.blankWith({{{4, 3}, kScatter}});
    for (const int reel : {1, 2}) trigger.setColumn(reel, Column(3, kScatter));
    startFreeSpins(game, trigger, {game.blank(), game.blank()});
    game.advance(4s);
    EXPECT_TRUE(game.showsPicture("back_left_f.png") && game.showsPicture("sep_f.png"));
    game.shot("pirates_lights");
    const auto lights = game.all<Sprite>("sideLight");
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[0]->picture(), lights[1]->picture()) << "both lights start on their first picture";

    game.playToRest();
    EXPECT_FALSE(game.showsPicture("_f.png") || game.shows("sideLight"));
}

}  // namespace
}  // namespace valtoria
