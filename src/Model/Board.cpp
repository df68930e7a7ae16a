/*
 * Gives bounds-checked access to a board whose reels may be missing or uneven, turning the 1-based
 * reels and rows into vector indexes.
 */
#include "src/Model/Board.h"

#include "src/Common/Field.h"
#include "src/Utils/Log.h"

namespace valtoria {

Symbol keyAt(const Column& column, int row) {
    return row >= 1 && row <= std::ssize(column) ? column[row - 1] : Symbol{};
}

Symbol Board::at(int reel, int row) const {
    return keyAt(column(reel), row);
}

const Column& Board::column(int reel) const {
    // Static, because a reference to it is returned.
    static const Column kMissing;
    return reel >= 1 && reel <= reels() ? columns_[reel - 1] : kMissing;
}

void Board::set(int reel, int row, Symbol symbol) {
    // A missing reel yields the empty column, so no row passes the test and columns_ is not
    // indexed.
    if (row >= 1 && row <= std::ssize(column(reel))) columns_[reel - 1][row - 1] = symbol;
}

void Board::setColumn(int reel, Column column) {
    if (reel < 1) return;
    // Setting reel 5 on a board of three adds an empty reel 4 in between.
    if (reel > reels()) columns_.resize(reel);
    columns_[reel - 1] = std::move(column);
}

void read(const Field& field, Board& board) {
    board.columns_.clear();
    bool cut = false;
    for (const Field& item : field.items()) {
        Column column = item.valueOr(Column{});
        cut = cut || std::ssize(column) > kLongestColumn;
        if (std::ssize(column) > kLongestColumn) column.resize(kLongestColumn);
        board.columns_.push_back(std::move(column));
    }
    // Logged once per board, however many columns were cut.
    if (cut) log::i("columns of a board are cut to", kLongestColumn, "keys");
}

}  // namespace valtoria
