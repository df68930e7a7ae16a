#pragma once

#include <gtest/gtest.h>

#include "src/UI/play/SpinCol.h"
#include "tests/support/Table.h"

namespace valtoria {

/// Runs until the spin is over, and gives the reels in the order in which they started. No two may spin at once.
inline std::vector<int> watchRespins(Table& game) {
    std::vector<int> started;
    std::set<int> spinning;
    game.until([&] {
        for (int reel = 1; reel <= kReels; ++reel) {
            if (!game.theme().reel(reel).isSpinning()) {
                spinning.erase(reel);
            } else if (spinning.insert(reel).second) {
                started.push_back(reel);
            }
        }
        EXPECT_LE(spinning.size(), 1u);
        return !game.ctl().spinning;
    });
    return started;
}

inline Board withColumn(Board board, int reel, Column column) {
    board.setColumn(reel, std::move(column));
    return board;
}

}  // namespace valtoria
