#pragma once

#include "server/slots/Board.h"

namespace server {

struct Spin;

/// Multiples of the line bet, by symbol and by the number of equal symbols from the left.
class PayTable {
public:
    PayTable() = default;
    explicit PayTable(const Json& pays);

    int pay(Symbol symbol, int count) const { return pays_[symbol.code()][count]; }

private:
    std::array<std::array<int, kReels + 1>, Symbol::kCodes> pays_{};
};

/// Which symbols are wild on which reels, and by how much they multiply their lines.
class Wilds {
public:
    void add(Symbol symbol, int multiple = 1) { multiples_[symbol.code()].fill(static_cast<std::uint8_t>(multiple)); }
    void addOn(int reel, Symbol symbol) { multiples_[symbol.code()].at(reel - 1) = 1; }
    /// Makes the wild in one cell multiply, whatever its kind does.
    void multiplyAt(Cell cell, int multiple) { cellMultiples_.at(cell.reel - 1).at(cell.row - 1) = multiple; }

    /// 0 when the symbol is not wild there.
    int multipleOf(Symbol symbol, Cell cell) const {
        const int ofKind = multiples_[symbol.code()][cell.reel - 1];
        const int ofCell = cellMultiples_[cell.reel - 1][cell.row - 1];
        return ofKind > 0 && ofCell > 0 ? ofCell : ofKind;
    }

private:
    std::array<std::array<std::uint8_t, kReels>, Symbol::kCodes> multiples_{};
    std::array<std::array<int, kMaxRows>, kReels> cellMultiples_{};
};

struct LineWin {
    int line = 0;  ///< From 1.
    int count = 0;
    Symbol symbol;
    Coins coins = 0;
};

/// The best win of each active line on `spin.board`. Wilds that begin a line may pay as "w" or as the symbol after
/// them.
std::vector<LineWin> evaluateLines(const Spin& spin);

}  // namespace server
