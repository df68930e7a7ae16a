/*
 * Counts and finds symbols on a board and converts it to JSON and back, as one array for each reel
 * with the bottom row first.
 */
#include "server/slots/Board.h"

namespace server {

int Board::count(Symbol symbol) const {
    int found = 0;
    for (int reel = 1; reel <= kReels; ++reel) found += countOn(reel, symbol);
    return found;
}

int Board::countOn(int reel, Symbol symbol) const {
    int found = 0;
    for (int row = 1; row <= rows_; ++row) found += at(reel, row) == symbol;
    return found;
}

// The cells come reel by reel from the left, and from the bottom up within a reel.
std::vector<Cell> Board::find(Symbol symbol) const {
    std::vector<Cell> cells;
    for (int reel = 1; reel <= kReels; ++reel) {
        for (int row = 1; row <= rows_; ++row) {
            if (at(reel, row) == symbol) cells.push_back({reel, row});
        }
    }
    return cells;
}

Json Board::column(int reel) const {
    Json symbols = Json::array();
    for (int row = 1; row <= rows_; ++row) symbols.push_back(at(reel, row));
    return symbols;
}

void to_json(Json& value, const Board& board) {
    value = Json::array();
    for (int reel = 1; reel <= kReels; ++reel) value.push_back(board.column(reel));
}

void from_json(const Json& value, Board& board) {
    // The first reel sets the number of rows. A later reel that is shorter makes at() throw, and
    // so does a row beyond kMaxRows in set().
    board = Board{static_cast<int>(value.at(0).size())};
    for (int reel = 1; reel <= kReels; ++reel) {
        for (int row = 1; row <= board.rows(); ++row)
            board.set({reel, row}, value.at(reel - 1).at(row - 1).get<Symbol>());
    }
}

}  // namespace server
