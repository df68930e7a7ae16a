#pragma once

#include <random>

#include "art/kit/Geometry.h"

namespace art {

/// Chance that is the same on every run and with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    double between(double low, double high) { return low + (high - low) * static_cast<double>(engine_()) / 0x1p32; }
    int below(int limit) { return static_cast<int>(engine_() % static_cast<unsigned>(limit)); }
    Point in(Rect area) { return {between(area.x, area.right()), between(area.y, area.top())}; }

private:
    std::mt19937 engine_;
};

}  // namespace art
