#pragma once

#include <map>
#include <span>

#include "src/Model/SpinResult.h"
#include "src/config/PayLines.h"

namespace valtoria {

/// Line-bet multipliers by symbol, for 2, 3, 4 and 5 in a row; 0 pays nothing. The server pays every win: the client
/// needs this only for a result that comes without win lines.
struct PayTable {
    std::map<Symbol, std::array<int, 4>> rows;

    /// 0 for a symbol or a count that has no entry.
    int pay(Symbol symbol, int count) const;
};

PayTable defaultPayTable();

/// The wins of a result.
struct Wins {
    std::vector<WinLine> lines;
    Coins coins = 0;
};

Wins evaluateLines(const Board& board, std::span<const PayLine> playedLines, const PayTable& table, Coins lineBet);

}  // namespace valtoria
