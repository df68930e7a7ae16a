/*
 * Tests whether a machine has a picture for a symbol, a column or a whole board, each test
 * building on the smaller one, and logs entries that fail.
 */
#include "src/Themes/kit/FeatureData.h"

#include <algorithm>

#include "src/Utils/Log.h"

namespace valtoria {

bool isDrawable(const Theme& theme, Symbol key) {
    return !theme.pictureOf(key).empty();
}

// The length is compared first, so a column that is too short or too long fails whatever it holds.
bool isDrawable(const Theme& theme, const Column& column) {
    return std::ssize(column) == theme.row &&
           std::ranges::all_of(column, [&](Symbol key) { return isDrawable(theme, key); });
}

bool isDrawable(const Theme& theme, const Board& board) {
    for (int reel = 1; reel <= theme.col; ++reel) {
        if (!isDrawable(theme, board.column(reel))) return false;
    }
    return board.reels() == theme.col;
}

bool checkEntry(bool isSound, std::string_view resultKey) {
    if (!isSound) log::i("malformed result entry", resultKey);
    return isSound;
}

}  // namespace valtoria
