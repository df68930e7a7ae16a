/*
 * Reads each active line from the left reel, prices every run on the way and keeps the best one.
 */
#include "server/slots/Lines.h"

#include "server/slots/Spin.h"

namespace server {
namespace {

LineWin bestWinOf(const valtoria::PayLine& line, const Spin& spin) {
    LineWin best;
    Symbol paying = kWild;
    Coins multiple = 1;
    for (int reel = 1; reel <= kReels; ++reel) {
        const Cell cell{reel, line[reel - 1] + 1};
        const Symbol symbol = spin.board.at(cell);
        if (const Coins ofWild = spin.wilds.multipleOf(symbol, cell); ofWild > 0) {
            // Wilds of 2 and 3 on a line multiply it by 3 when only the highest counts, otherwise
            // by 6.
            multiple = spin.machine.onlyHighestWildMultiplies ? std::max(multiple, ofWild) : multiple * ofWild;
        } else if (paying == kWild) {
            paying = symbol;
        } else if (symbol != paying) {
            break;
        }
        const Coins coins = spin.machine.pays.pay(paying, reel) * multiple * spin.lineBet;
        // Leading wilds are priced before a plain symbol takes over: if three wilds pay 50 and
        // four of that symbol 20, the 50 stays. On a tie the longer run wins.
        if (coins > 0 && coins >= best.coins) best = {.count = reel, .symbol = paying, .coins = coins};
    }
    return best;
}

}  // namespace

PayTable::PayTable(const Json& pays) {
    for (const auto& [key, row] : pays.items()) {
        for (const auto& [count, pay] : row.items()) pays_[Symbol::parse(key).code()].at(std::stoul(count)) = pay;
    }
}

std::vector<LineWin> evaluateLines(const Spin& spin) {
    const auto lines = valtoria::kovi::PAYTABLES(spin.machine.rows);
    std::vector<LineWin> wins;
    // The index is not checked here, so spin.lines must not exceed the lines of the table.
    for (int line = 1; line <= spin.lines; ++line) {
        LineWin win = bestWinOf(lines[line - 1], spin);
        win.line = line;
        if (win.coins > 0) wins.push_back(win);
    }
    return wins;
}

}  // namespace server
