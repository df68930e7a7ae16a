/*
 * Works out line wins from a board on the client. evaluateLines walks the played lines, bestRun
 * finds the best paying run of each from reel 1, and PayTable::pay gives the multiplier that is
 * then applied to the line bet.
 */
#include "src/Model/PayTable.h"

namespace valtoria {
namespace {

struct Run {
    Symbol symbol;
    int reels = 0;
    int pay = 0;
};

/// Leading wilds pay as wilds or as the first symbol that follows them, whichever is more.
Run bestRun(const Board& board, const PayLine& line, const PayTable& table) {
    Run best;
    // Pay lines count rows from 0, the board from 1.
    Symbol first = board.at(1, line[0] + 1);
    for (int reel = 2; reel <= kReels; ++reel) {
        const Symbol key = board.at(reel, line[reel - 1] + 1);
        if (key == kBonus || key.isNone()) break;
        const bool continues = key == first || (key == kWild && first != kScatter);
        if (!continues) {
            // Only a run of wilds can take on a new symbol, and never a scatter.
            if (first != kWild || key == kScatter) break;
            first = key;
        }
        // Wild, wild, 8 keeps the two wilds, since 10 beats the 4 for three 8s. Wild, wild, 0
        // becomes three 0s for 50.
        if (const int pay = table.pay(first, reel); pay > best.pay) best = {first, reel, pay};
    }
    return best;
}

}  // namespace

int PayTable::pay(Symbol symbol, int count) const {
    const auto row = rows.find(symbol);
    return row == rows.end() || count < 2 || count > kReels ? 0 : row->second[count - 2];
}

PayTable defaultPayTable() {
    return {{
        {0, {5, 50, 250, 1000}},
        {1, {4, 40, 200, 500}},
        {2, {3, 30, 150, 300}},
        {3, {0, 25, 100, 200}},
        {4, {0, 20, 75, 150}},
        {5, {0, 15, 50, 100}},
        {6, {0, 10, 30, 80}},
        {7, {0, 5, 20, 60}},
        {8, {0, 4, 15, 50}},
        {kScatter, {0, 5, 10, 20}},
        {kWild, {10, 100, 1000, 10000}},
    }};
}

Wins evaluateLines(const Board& board, std::span<const PayLine> playedLines, const PayTable& table, Coins lineBet) {
    Wins wins;
    int number = 0;
    for (const PayLine& line : playedLines) {
        // Counted before the skip below, so that a win carries its line's own number.
        ++number;
        const Run run = bestRun(board, line, table);
        if (run.pay == 0) continue;
        wins.lines.push_back({number, run.reels, run.symbol});
        wins.coins = sumOf(wins.coins, productOf(run.pay, lineBet));
    }
    return wins;
}

}  // namespace valtoria
