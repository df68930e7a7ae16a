/*
 * Holds the pay lines for three and four rows and works out how each is drawn. A line's number
 * selects its row pattern, its lane and its colour, so PAYTABLES, PAYLINES and LINECOLORS agree as
 * long as all are given the same n. Drawing is computed in design pixels and doubled at the end.
 */
#include "src/config/PayLines.h"

#include <algorithm>
#include <cmath>

namespace valtoria::kovi {
namespace {

// The place in the table is the line's number, which also decides its lane and colour. Moving an
// entry therefore changes all three for every line that shifts.
constexpr PayLine kThreeRows[] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}, {1, 0, 0, 0, 1},
    {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 1, 0, 1}, {1, 0, 1, 2, 1}, {0, 1, 1, 1, 0},
    {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0},
    {2, 2, 0, 2, 2}, {0, 2, 2, 2, 0}, {2, 0, 0, 0, 2}, {1, 2, 0, 2, 1}, {1, 0, 2, 0, 1}, {0, 2, 0, 2, 0},
    {2, 0, 2, 0, 2}, {2, 0, 1, 2, 0}, {0, 2, 1, 0, 2}, {0, 2, 1, 2, 0}, {2, 0, 1, 0, 2}, {2, 1, 0, 0, 1},
    {0, 1, 2, 2, 1}, {0, 0, 2, 2, 2}, {2, 2, 0, 0, 0}, {1, 0, 2, 1, 2}, {1, 2, 0, 1, 0}, {0, 1, 0, 1, 2},
    {2, 1, 2, 1, 0}, {1, 2, 2, 0, 0}, {0, 0, 1, 1, 2}, {2, 2, 1, 1, 0}, {2, 0, 0, 0, 0}, {0, 2, 2, 2, 2},
    {2, 2, 2, 2, 0}, {0, 0, 0, 0, 2}, {1, 0, 1, 0, 1}, {1, 2, 1, 2, 1}, {0, 1, 2, 2, 2}, {2, 1, 0, 0, 0},
    {0, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 1, 2}, {0, 0, 1, 0, 0},
    {0, 0, 1, 1, 0}, {0, 0, 1, 1, 1}, {0, 0, 1, 2, 1}, {0, 1, 0, 0, 0}, {0, 1, 0, 1, 1}, {2, 0, 1, 0, 1},
    {0, 2, 1, 2, 1}, {0, 1, 0, 2, 0}, {2, 1, 2, 0, 2}, {0, 1, 1, 1, 2}, {2, 1, 1, 1, 0}, {0, 1, 1, 2, 2},
    {1, 0, 0, 0, 0}, {1, 0, 0, 1, 1}, {1, 0, 0, 2, 1}, {0, 1, 1, 0, 1}, {1, 0, 1, 1, 2}, {1, 0, 1, 2, 2},
    {1, 1, 0, 0, 0}, {1, 1, 0, 0, 1}, {1, 1, 0, 1, 2}, {0, 0, 2, 1, 0}, {1, 1, 1, 0, 0}, {1, 1, 2, 2, 2},
    {2, 2, 2, 2, 1}, {1, 1, 1, 1, 2}, {0, 1, 0, 2, 1}, {1, 2, 2, 2, 2}, {1, 2, 1, 0, 0}, {2, 2, 1, 0, 1},
    {2, 2, 1, 1, 1}, {2, 1, 2, 1, 1}, {0, 0, 0, 2, 0}, {2, 2, 2, 0, 2}, {2, 0, 2, 2, 2}, {0, 2, 0, 0, 0},
    {2, 2, 0, 1, 2}, {1, 0, 1, 1, 1}, {1, 2, 1, 1, 1}, {1, 1, 2, 1, 0}, {2, 1, 2, 2, 2}, {0, 2, 1, 1, 1},
    {2, 0, 1, 1, 1}, {1, 1, 1, 2, 0}, {1, 1, 1, 0, 2},
};

constexpr PayLine kFourRows[] = {
    {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}, {3, 3, 3, 3, 3}, {0, 1, 2, 1, 0}, {3, 2, 1, 2, 3},
    {1, 2, 3, 2, 1}, {2, 1, 0, 1, 2}, {0, 1, 0, 1, 0}, {3, 2, 3, 2, 3}, {1, 0, 1, 0, 1}, {2, 3, 2, 3, 2},
    {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {0, 0, 1, 0, 0}, {3, 3, 2, 3, 3}, {1, 1, 2, 1, 1}, {2, 2, 1, 2, 2},
    {2, 2, 3, 2, 2}, {1, 1, 0, 1, 1}, {2, 1, 1, 1, 2}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {2, 3, 3, 3, 2},
    {3, 2, 2, 2, 3}, {0, 1, 1, 1, 0}, {2, 0, 0, 0, 2}, {1, 3, 3, 3, 1}, {3, 1, 1, 1, 3}, {0, 2, 2, 2, 0},
    {2, 2, 0, 2, 2}, {1, 1, 3, 1, 1}, {3, 3, 1, 3, 3}, {0, 0, 2, 0, 0}, {3, 3, 0, 3, 3}, {0, 0, 3, 0, 0},
    {3, 2, 1, 0, 0}, {0, 1, 2, 3, 3}, {0, 0, 1, 2, 3}, {3, 3, 2, 1, 0}, {2, 1, 0, 0, 0}, {1, 2, 3, 3, 3},
    {0, 0, 0, 1, 2}, {3, 3, 3, 2, 1}, {3, 2, 1, 1, 1}, {0, 1, 2, 2, 2}, {1, 1, 1, 2, 3}, {2, 2, 2, 1, 0},
    {1, 3, 0, 3, 1}, {2, 0, 3, 0, 2},
};

// The reel block in design pixels.
constexpr double kCentreX = 400;
// Counted downwards, while rows count upwards from the bottom; hence the minus sign before the row
// term in PAYLINES.
constexpr double kCentreFromTop = 210;
constexpr double kCellWidth = 114;
constexpr double kThreeRowCellHeight = 110;
// Four rows make a block 332 high, close to the 330 of three rows, so both share one centre.
constexpr double kFourRowCellHeight = 83;

/// Lines are shown together, so those that share cells run in lanes side by side.
constexpr int kLanes = 9;
constexpr double kLaneHeight = 5;

double laneOffset(int n) {
    const int lane = (n - 1) / 3 % kLanes;
    // Lanes alternate below and above the middle, moving out by one every other lane.
    const int distance = (lane + 1) / 2;
    return distance * (lane % 2 == 0 ? -kLaneHeight : kLaneHeight);
}

}  // namespace

std::span<const PayLine> PAYTABLES(int rows) {
    if (rows == 3) return kThreeRows;
    if (rows == 4) return kFourRows;
    return {};
}

std::array<PayLinePoint, kReels + 2> PAYLINES(int rows, int n) {
    // Needs 3 or 4 rows and an n within that table, as indexing a span does not check the range.
    const PayLine& line = PAYTABLES(rows)[n - 1];
    const double cellHeight = rows == 3 ? kThreeRowCellHeight : kFourRowCellHeight;
    const auto point = [&](double reelsFromLeft, int row) {
        const double x = kCentreX + (reelsFromLeft - kReels / 2.0) * kCellWidth;
        const double y = kCentreFromTop - (row + 0.5 - rows / 2.0) * cellHeight + laneOffset(n);
        return PayLinePoint{2 * x, 2 * y};
    };

    std::array<PayLinePoint, kReels + 2> points;
    points.front() = point(0, line.front());
    // The half puts each point in the middle of its cell: reel 0 lies at 400 - 2 * 114 = 172,
    // doubled to 344. The two end points reuse the outer rows, so the line enters and leaves
    // level.
    for (int reel = 0; reel < kReels; ++reel) points[reel + 1] = point(reel + 0.5, line[reel]);
    points.back() = point(kReels, line.back());
    return points;
}

LineColor LINECOLORS(int n) {
    // Steps of the golden angle keep neighbouring lines far apart in hue and never come back to one.
    constexpr double kGoldenTurn = 0.381966;
    constexpr double kSaturation = 0.85;
    // May grow past 1; the fmod below takes off the whole turns.
    const double hue = 0.14 + (n - 1) * kGoldenTurn;
    const auto channel = [hue](double shift) {
        const double sector = std::fmod(shift + hue * 6, 6);
        const double dimming = std::clamp(std::min(sector, 4 - sector), 0.0, 1.0);
        return static_cast<std::uint8_t>(std::lround(255 * (1 - kSaturation * dimming)));
    };
    return {channel(5), channel(3), channel(1)};
}

}  // namespace valtoria::kovi
