#include "src/Model/Board.h"

#include "src/Common/Field.h"

namespace valtoria {

Symbol keyAt(const Column& column, int row) {
    return row >= 1 && row <= std::ssize(column) ? column[row - 1] : Symbol{};
}

Symbol Board::at(int reel, int row) const {
    return keyAt(column(reel), row);
}

const Column& Board::column(int reel) const {
    static const Column kMissing;
    return reel >= 1 && reel <= reels() ? columns_[reel - 1] : kMissing;
}

void Board::set(int reel, int row, Symbol symbol) {
    if (row >= 1 && row <= std::ssize(column(reel))) columns_[reel - 1][row - 1] = symbol;
}

void Board::setColumn(int reel, Column column) {
    if (reel < 1) return;
    if (reel > reels()) columns_.resize(reel);
    columns_[reel - 1] = std::move(column);
}

void read(const Field& field, Board& board) {
    board.columns_.clear();
    for (const Field& column : field.items()) board.columns_.push_back(column.valueOr(Column{}));
}

}  // namespace valtoria
