/*
 * Checks which piece of a tall picture each cell of a run shows, and when a reel has to turn on
 * because a run is cut off.
 */
#include "src/Themes/kit/StripShape.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

TEST(StripShape, ARunIsThePartOfThePictureThatItsEdgeLeaves) {
    // A run cut at the start keeps its last pieces, {0, 0, 5} giving 2 and 3; one cut at the end
    // keeps its first. Where four cells are all 0 and the height is 3, the split is the number of
    // cells before a new picture begins: with 2 they show 2, 3, 1, 2.
    const struct {
        Column column;
        int height;
        int split;
        std::vector<int> pieces;
    } cases[] = {
        {{0, 0, 0}, 3, 1, {1, 2, 3}},       {{0, 0, 5}, 3, 1, {2, 3}},          {{0, 5, 0}, 3, 1, {3, 1}},
        {{5, 0, 0}, 3, 1, {1, 2}},          {{5, 0, 0, 0}, 3, 2, {1, 2, 3}},    {{0, 0, 0, 0}, 3, 1, {3, 1, 2, 3}},
        {{0, 0, 0, 0}, 3, 2, {2, 3, 1, 2}}, {{0, 0, 0, 0}, 3, 3, {1, 2, 3, 1}}, {{0, 0, 0, 0}, 4, 2, {1, 2, 3, 4}},
        {{5, 0, 0, 5}, 4, 1, {3, 4}},       {{5, 0, 0, 5}, 3, 1, {1, 3}},       {{0, 5, 0, 0}, 3, 1, {3, 1, 2}},
        {{0, 0, 5, 0}, 3, 1, {2, 3, 1}},
    };
    for (const auto& [column, height, split, expected] : cases) {
        std::vector<int> pieces;
        for (int row = 1; row <= std::ssize(column); ++row) {
            if (keyAt(column, row) == 0) pieces.push_back(pieceInColumn(column, row, height, split));
        }
        EXPECT_EQ(pieces, expected) << testing::PrintToString(column);
    }
}

TEST(StripShape, OnlyPartOfARunHoldsAReelBack) {
    const Runs runs{.keys = {0}};
    EXPECT_TRUE(runs.isPassing({0, 0, 5}));
    EXPECT_TRUE(runs.isPassing({0, 0, 0, 0}));
    // Three zeros are a whole run, and the 0 behind the 5 does not matter.
    EXPECT_FALSE(runs.isPassing({0, 0, 0, 5, 0}));
    EXPECT_FALSE(runs.isPassing({5, 0}));
}

}  // namespace
}  // namespace valtoria
