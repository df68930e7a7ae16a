#pragma once

#include "art/kit/machine/PickBonus.h"

namespace art::pick {

/// Where item `index` (from 0) stands on the table of `scene`, for a machine that lays out items of its own there.
inline Point placeOf(int index, int columns, int rows) {
    constexpr Rect kTable{111, 66, 578, 284};
    const int row = index / columns;
    return kTable.at((index % columns + 0.5) / columns, 1 - (row + 0.5) / rows);
}

/// A label in the well of a dialog's page.
inline Node amountLabel(const Node& parent, const std::string& name, Point at = kNumberAt) {
    return parent.label(name, "0", at, {.font = font::kGoldDigits, .fit = 270}).scale(0.85);
}

}  // namespace art::pick
