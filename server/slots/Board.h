#pragma once

#include <array>
#include <vector>

#include "server/slots/Symbol.h"
#include "src/config/PayLines.h"

namespace server {

using valtoria::kReels;
inline constexpr int kMaxRows = 4;

/// Reels count from 1 at the left, rows from 1 at the bottom.
struct Cell {
    int reel = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

class Board {
public:
    explicit Board(int rows = 3) : rows_{rows} {}

    int rows() const { return rows_; }

    /// No symbol off the board.
    Symbol at(int reel, int row) const {
        return reel >= 1 && reel <= kReels && row >= 1 && row <= rows_ ? cells_[reel - 1][row - 1] : Symbol{};
    }
    Symbol at(Cell cell) const { return at(cell.reel, cell.row); }

    void set(Cell cell, Symbol symbol) { cells_.at(cell.reel - 1).at(cell.row - 1) = symbol; }
    void fill(int reel, Symbol symbol) { cells_.at(reel - 1).fill(symbol); }

    int count(Symbol symbol) const;
    int countOn(int reel, Symbol symbol) const;
    std::vector<Cell> find(Symbol symbol) const;

    /// One reel as the wire has it, bottom row first.
    Json column(int reel) const;

private:
    int rows_;
    std::array<std::array<Symbol, kMaxRows>, kReels> cells_{};
};

/// The form of `item_list`.
void to_json(Json& value, const Board& board);
void from_json(const Json& value, Board& board);

}  // namespace server
