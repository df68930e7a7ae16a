#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace valtoria {

inline constexpr int kReels = 5;

/// The row that a line crosses on each reel, from the left; 0 is the bottom row.
using PayLine = std::array<int, kReels>;

/// In pixels at twice the design resolution, y counted down from the top of the screen.
struct PayLinePoint {
    double x = 0;
    double y = 0;
};

struct LineColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const LineColor&) const = default;
};

namespace kovi {

/// Every line for 3 rows (99) or 4 rows (50); none for another count. Line n is element n - 1.
std::span<const PayLine> PAYTABLES(int rows);

/// Line `n` (from 1) as it is drawn: from the left edge of the reels through its five cells to the right edge.
std::array<PayLinePoint, kReels + 2> PAYLINES(int rows, int n);

/// Line `n` (from 1) has a colour of its own.
LineColor LINECOLORS(int n);

}  // namespace kovi
}  // namespace valtoria
