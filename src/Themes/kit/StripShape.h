#pragma once

#include <deque>

#include "src/Model/Board.h"

namespace valtoria {

/// Symbols that stand on the strip only in runs of one length.
struct Runs {
    SymbolSet keys;
    int length = 3;
    /// A run that is whole within the result still gets another whole run on each side.
    bool padsWholeRuns = true;

    /// The copies that complete the run at the bottom, or at the top, of a result column.
    Column below(const Column& column) const;
    Column above(const Column& column) const;
    /// Whether part of a run has left the queue.
    bool isPassing(const std::deque<Symbol>& queue) const;
};

/// One picture that covers several cells. Its pieces count from 1 at the bottom.
struct TallSymbol {
    /// What a result holds in each of its cells.
    Symbol key;
    /// What stands for it on the strip, bottom first.
    Column pieces;
    /// The key of its picture, where that is not `key`.
    Symbol picture;

    int height() const { return static_cast<int>(pieces.size()); }
    /// 0 for a key that is none of its pieces.
    int pieceOf(Symbol stripKey) const;
    Column piecesBelow(int piece) const;
    Column piecesAbove(int piece) const;
};

/// How a machine's strips are grouped.
struct StripShape {
    Runs runs;
    std::vector<TallSymbol> talls;
    /// One in this many picks of a grouped symbol puts its group on the strip; the others give an ordinary symbol.
    int oneIn = 1;
};

/// The rows that a row's symbol fills without a gap.
struct RowSpan {
    int lowest = 0;
    int highest = 0;

    int length() const { return highest - lowest + 1; }
};
RowSpan runAround(const Column& column, int row);

/// Which piece of a picture `height` cells tall a row shows. A run that reaches the top edge alone is the picture's
/// lower part, any other its upper part; but a picture three tall is read from each row's neighbours, so that a pair
/// of rows inside a longer column shows its bottom and top piece. `split` is the row where one picture ends in a
/// column that the symbol fills.
int pieceInColumn(const Column& column, int row, int height, int split);

/// The anchor's height that lays this piece of the whole picture on its cell, so that the cells' copies coincide.
constexpr float pieceAnchor(int piece, int height) {
    return (static_cast<float>(piece) - 0.5f) / static_cast<float>(height);
}

}  // namespace valtoria
