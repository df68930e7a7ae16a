/*
 * Works out which part of a run or tall picture each row of a column shows, and which keys
 * complete it beyond the column's ends. Rows count from 1 at the bottom, and runAround supplies
 * the unbroken stretch on which the other reckonings rest.
 */
#include "src/Themes/kit/StripShape.h"

#include <algorithm>

namespace valtoria {
namespace {

Column restOfRun(const Runs& runs, const Column& column, int row) {
    const Symbol key = keyAt(column, row);
    if (!runs.keys.contains(key)) return {};
    // With a length of 3, a run of 2 lacks 1 and a run of 4 lacks 2. A run of 3 gives 3, a whole
    // further run, which is added only if padsWholeRuns is set.
    const int missing = runs.length - runAround(column, row).length() % runs.length;
    return missing < runs.length || runs.padsWholeRuns ? Column(missing, key) : Column{};
}

}  // namespace

Column Runs::below(const Column& column) const {
    return restOfRun(*this, column, 1);
}

Column Runs::above(const Column& column) const {
    return restOfRun(*this, column, static_cast<int>(column.size()));
}

bool Runs::isPassing(const std::deque<Symbol>& queue) const {
    if (queue.empty() || !keys.contains(queue.front())) return false;
    const auto other = std::ranges::find_if(queue, [&](Symbol key) { return key != queue.front(); });
    // Measures the equal keys at the front. With a length of 3, a count of 3 or 6 is a boundary
    // between runs, while 2 or 5 means that one copy has gone.
    return (other - queue.begin()) % length != 0;
}

int TallSymbol::pieceOf(Symbol stripKey) const {
    const auto found = std::ranges::find(pieces, stripKey);
    return found == pieces.end() ? 0 : static_cast<int>(found - pieces.begin()) + 1;
}

Column TallSymbol::piecesBelow(int piece) const {
    return {pieces.begin(), pieces.begin() + (piece - 1)};
}

Column TallSymbol::piecesAbove(int piece) const {
    return {pieces.begin() + piece, pieces.end()};
}

RowSpan runAround(const Column& column, int row) {
    const Symbol key = keyAt(column, row);
    RowSpan run{row, row};
    // The loops below stop at the column's ends by meeting a different key there, which an empty
    // cell could not count on, so it is a run of one.
    if (key.isNone()) return run;
    while (keyAt(column, run.lowest - 1) == key) --run.lowest;
    while (keyAt(column, run.highest + 1) == key) ++run.highest;
    return run;
}

namespace {

/// A picture three cells tall, read from the row's neighbours. A pair of rows inside the column shows the bottom and
/// the top piece.
int pieceOfThree(const Column& column, int row) {
    const Symbol key = keyAt(column, row);
    const auto holds = [&](int other) { return keyAt(column, other) == key; };
    // A pair at the bottom edge shows pieces 2 and 3, its picture cut off below; a pair at the top
    // edge shows 1 and 2.
    if (row == 1) return holds(2) && holds(3) ? 1 : holds(2) ? 2 : 3;
    if (row == std::ssize(column)) return holds(row - 1) && holds(row - 2) ? 3 : holds(row - 1) ? 2 : 1;
    if (!holds(row + 1)) return 3;
    return holds(row - 1) ? 2 : 1;
}

}  // namespace

int pieceInColumn(const Column& column, int row, int height, int split) {
    const RowSpan run = runAround(column, row);
    constexpr int kThree = 3;
    if (height == kThree && run.length() < std::ssize(column)) return pieceOfThree(column, row);
    const bool reachesTop = run.highest == std::ssize(column);
    int endOfAPicture = reachesTop ? run.lowest - 1 : run.highest;
    // Only a filled column taller than the picture needs the split; a shorter one starts with
    // piece 1 at the bottom.
    if (reachesTop && run.lowest == 1 && run.length() > height) endOfAPicture = split;
    // For a height of 4, a run on rows 1 and 2 ends at 2 and gives pieces 3 and 4. The height is
    // added because the remainder of a negative number is negative in C++.
    return ((row - endOfAPicture - 1) % height + height) % height + 1;
}

}  // namespace valtoria
