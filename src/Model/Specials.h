#pragma once

#include <map>
#include <span>

#include "src/Model/Board.h"
#include "src/config/PayLines.h"

namespace valtoria {

/// Reel -> rows, bottom up. A reel without any has no entry.
using RowsByReel = std::map<int, std::vector<int>>;

/// Where the special symbols of the current result stand.
struct Specials {
    RowsByReel s;
    RowsByReel b;
    /// Reel -> row -> which wild it is.
    std::map<int, std::map<int, Symbol>> w;
    RowsByReel d;

    bool isWild(int reel, int row) const;
    /// `s` or `b`.
    const RowsByReel& of(Symbol kind) const { return kind == kBonus ? b : s; }
};

/// How many of the reels left of `reel` have an entry, and how many cells those hold.
int reelsBefore(const RowsByReel& rows, int reel);
int cellsBefore(const RowsByReel& rows, int reel);
std::vector<CellRef> cellsOf(const RowsByReel& rows);

/// What a machine records of a board.
struct ScanRules {
    /// Every scatter of a reel, not just its highest.
    bool allScatterRows = false;
    /// A scatter counts only on reel 1 or next to a counted one.
    bool chainedScatters = false;
    /// Every bonus symbol, not just a reel's highest that lies on a played line.
    bool allBonusRows = false;
    /// Whether bonus symbols are recorded at all.
    bool hasBonus = true;
    SymbolSet wilds{kWild};
    /// Wilds on every reel, not just as far as the longest win reaches.
    bool wildsEverywhere = false;
    /// Shows the longest wins first.
    bool sortsWinLines = true;
    /// A result without win lines gets the free spins that the pay table gives for its scatters, and the bonus game
    /// of its richest line unless `derivesBonusGame` is off.
    bool derivesFreeSpins = true;
    bool derivesBonusGame = true;
};

struct Scan {
    Specials specials;
    int scatterCells = 0;
    /// The played line with the most bonus symbols, the first of equals (0 for none), and its bonus cells.
    int bonusLine = 0;
    std::vector<CellRef> bonusLineCells;
};

Scan scanBoard(const Board& board, int rows, std::span<const PayLine> playedLines, int longestWin,
               const ScanRules& rules);

}  // namespace valtoria
