#pragma once

#include <initializer_list>

#include "src/Model/Symbol.h"

namespace valtoria {

/// A cell of the board. Reels count from 1 at the left, rows from 1 at the bottom.
struct CellRef {
    int reel = 0;
    int row = 0;

    friend constexpr auto operator<=>(const CellRef&, const CellRef&) = default;
};

/// A reel lands its keys one by one, each a little slower than the last: a few more than the rows take a moment, a
/// thousand would take an hour. What no machine can land is cut when read, keeping the first keys.
inline constexpr int kLongestColumn = 16;

/// The symbols of a spin, as the server sent them: reels may be missing, short or long.
class Board {
public:
    Board() = default;
    Board(std::initializer_list<Column> columns) : columns_(columns) {}

    bool empty() const { return columns_.empty(); }
    int reels() const { return static_cast<int>(columns_.size()); }

    /// No symbol off the board.
    Symbol at(int reel, int row) const;
    /// Empty for a missing reel.
    const Column& column(int reel) const;

    /// Does nothing off the board.
    void set(int reel, int row, Symbol symbol);
    void setColumn(int reel, Column column);

    friend bool operator==(const Board&, const Board&) = default;
    friend void read(const Field& field, Board& board);

private:
    std::vector<Column> columns_;
};

/// The key in a row of a column; no symbol outside it.
Symbol keyAt(const Column& column, int row);

}  // namespace valtoria
