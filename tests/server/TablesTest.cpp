/*
 * Checks the client's fixed tables: price bands, store and level amounts, and the geometry and
 * colours of the pay lines.
 */
#include <gmock/gmock.h>

#include "src/config/Economy.h"
#include "src/config/LevelCurve.h"
#include "src/config/PayLines.h"

namespace valtoria {
namespace {

TEST(Tables, PricesFallIntoTheirBands) {
    // Prices just either side of 8 and 100 show where bands change; -1 stands for a price outside
    // them all.
    const std::pair<double, int> cases[] = {{7.99, 5}, {8.01, 4}, {0, 6}, {99.99, 1}, {100.01, -1}, {-1, -1}};
    for (const auto& [price, pack] : cases) EXPECT_EQ(kovi::getPriceIndex(price), pack) << price;
}

TEST(Tables, AmountsAreExactAndWide) {
    EXPECT_EQ(storePack("p.", 2, 3, 40).item, "p.31500000.4999");
    // This is more than a signed 32-bit integer can hold.
    EXPECT_EQ(levelStart(51), 2'211'840'000);
}

TEST(Tables, EveryLineIsDrawnThroughItsCellsInAColourOfItsOwn) {
    for (const auto& [rows, count, cellHeight] : {std::tuple{3, 99, 110}, {4, 50, 83}}) {
        ASSERT_EQ(kovi::PAYTABLES(rows).size(), count);
        const double bottom = (450 - rows * cellHeight) / 2.0 + 15;
        for (int n = 1; n <= count; ++n) {
            for (int reel = 0; reel < kReels; ++reel) {
                // Point 0 lies before the first reel, hence reel + 1.
                const PayLinePoint point = kovi::PAYLINES(rows, n)[reel + 1];
                EXPECT_EQ(static_cast<int>((point.x / 2 - 115) / 114), reel);
                // Points are at double scale with y pointing up, so halving and flipping gives a
                // row. With three rows `bottom` is 75, and y = 640 gives (450 - 320 - 75) / 110 =
                // 0.5, row 0.
                EXPECT_EQ(static_cast<int>((450 - point.y / 2 - bottom) / cellHeight),
                          kovi::PAYTABLES(rows)[n - 1][reel]);
            }
            for (int other = 1; other < n; ++other) EXPECT_NE(kovi::LINECOLORS(n), kovi::LINECOLORS(other));
        }
    }
}

}  // namespace
}  // namespace valtoria
