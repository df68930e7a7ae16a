#pragma once

#include "src/Model/Theme.h"

namespace valtoria {

/// The cells of the current result that hold a key: reel by reel, bottom row first.
inline std::vector<CellRef> cellsWith(const Theme& theme, Symbol key) {
    std::vector<CellRef> cells;
    for (int reel = 1; reel <= theme.col; ++reel) {
        for (int row = 1; row <= theme.row; ++row) {
            if (theme.board().at(reel, row) == key) cells.push_back({reel, row});
        }
    }
    return cells;
}

}  // namespace valtoria
