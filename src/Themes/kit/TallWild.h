#pragma once

#include "src/Model/Theme.h"

namespace valtoria {

inline constexpr int kMiddleRow = 2;

/// Has the middle cell of a resting three-row reel cover the other two with a tall picture, until the next spin carries
/// it away. The cells keep their keys and lose their captions; the covered ones take the drawing order given.
inline void showTallWild(Theme& theme, int reel, std::string_view picture, int coveredZ) {
    for (int row = 1; row <= theme.row; ++row) {
        ReelCell& cell = theme.cellAt(reel, row);
        cell.setOverlay(nullptr);
        cell.setZOrder(row == kMiddleRow ? 2 : coveredZ);
    }
    theme.cellAt(reel, kMiddleRow).sprite().setPicture(theme.getPic(picture));
}

}  // namespace valtoria
