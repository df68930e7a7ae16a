/*
 * Finds the special symbols on a board and answers questions about their places. scanBoard goes
 * through the reels from left to right and the rows upward, filing scatters, bonuses, diamonds and
 * wilds by reel. It also gathers the bonus cells of each played line to pick the richest one.
 */
#include "src/Model/Specials.h"

#include <algorithm>

namespace valtoria {
namespace {

// Rows arrive in rising order, so clearing first leaves only the highest: 1 then 3 ends as 3
// alone.
void record(std::vector<int>& rows, int row, bool keepLower) {
    if (!keepLower) rows.clear();
    rows.push_back(row);
}

}  // namespace

bool Specials::isWild(int reel, int row) const {
    const auto found = w.find(reel);
    return found != w.end() && found->second.contains(row);
}

int reelsBefore(const RowsByReel& rows, int reel) {
    // With entries on reels 1, 3 and 4, reel 4 gives 2.
    return static_cast<int>(std::distance(rows.begin(), rows.lower_bound(reel)));
}

int cellsBefore(const RowsByReel& rows, int reel) {
    return static_cast<int>(std::ranges::count_if(cellsOf(rows), [&](CellRef cell) { return cell.reel < reel; }));
}

std::vector<CellRef> cellsOf(const RowsByReel& rows) {
    std::vector<CellRef> cells;
    for (const auto& [reel, list] : rows) {
        for (const int row : list) cells.push_back({reel, row});
    }
    return cells;
}

Scan scanBoard(const Board& board, int rows, std::span<const PayLine> playedLines, int longestWin,
               const ScanRules& rules) {
    Scan scan;
    Specials& found = scan.specials;
    std::vector<std::vector<CellRef>> lineBonuses(playedLines.size());
    for (int reel = 1; reel <= kReels; ++reel) {
        for (int row = 1; row <= rows; ++row) {
            const Symbol key = board.at(reel, row);
            const auto crossesCell = [&](const PayLine& line) { return line[reel - 1] == row - 1; };
            if (key == kScatter) {
                // The reel before is already complete here. Scatters on reels 1, 2 and 4 count on
                // 1 and 2 only. contains adds no entry, as operator[] would.
                if (rules.chainedScatters && reel > 1 && !found.s.contains(reel - 1)) continue;
                record(found.s[reel], row, rules.allScatterRows);
                ++scan.scatterCells;
            } else if (key == kBonus) {
                if (!rules.hasBonus) continue;
                bool isOnLine = false;
                for (std::size_t line = 0; line < playedLines.size(); ++line) {
                    if (!crossesCell(playedLines[line])) continue;
                    isOnLine = true;
                    // Gathered for every line that crosses the cell, even if a higher row later
                    // replaces this one in found.b.
                    lineBonuses[line].push_back({reel, row});
                }
                if (rules.allBonusRows || isOnLine) record(found.b[reel], row, rules.allBonusRows);
            } else if (key == kDiamond) {
                found.d[reel].push_back(row);
            } else if (rules.wilds.contains(key) && (rules.wildsEverywhere || reel <= longestWin)) {
                found.w[reel][row] = key;
            }
        }
    }
    // max_element returns the first of equals, and end() when no lines are played. If no line
    // holds a bonus, bonusLine stays 0.
    const auto richest = std::ranges::max_element(lineBonuses, {}, &std::vector<CellRef>::size);
    if (richest != lineBonuses.end() && !richest->empty()) {
        scan.bonusLine = static_cast<int>(std::distance(lineBonuses.begin(), richest)) + 1;
        scan.bonusLineCells = *richest;
    }
    return scan;
}

}  // namespace valtoria
