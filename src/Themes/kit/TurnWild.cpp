/*
 * Turns one cell wild in the picture and the specials record, and in the result's board as
 * `rewrite` asks.
 */
#include "src/Themes/kit/TurnWild.h"

#include "src/Model/SpinResult.h"

namespace valtoria {
namespace {

// Drops a reel's entry with its last row, so that a reel is listed only while it has a cell.
bool forget(RowsByReel& rows, CellRef cell) {
    const auto found = rows.find(cell.reel);
    if (found == rows.end()) return false;
    const bool wasListed = std::erase(found->second, cell.row) > 0;
    if (found->second.empty()) rows.erase(found);
    return wasListed;
}

}  // namespace

bool turnCellWild(Theme& theme, CellRef cell, Rewrite rewrite) {
    const bool isOnBoard = cell.reel >= 1 && cell.reel <= theme.col && cell.row >= 1 && cell.row <= theme.row;
    if (!isOnBoard || !theme.result()) return false;

    ReelCell& shown = theme.cellAt(cell.reel, cell.row);
    theme.paintCell(shown, kWild);
    shown.setZOrder(0);

    Specials& specials = theme.specials();
    specials.w[cell.reel][cell.row] = kWild;
    forget(specials.d, cell);
    const bool wasScatter = forget(specials.s, cell);
    // A scatter is rewritten under either rule; `scatterOnly` leaves other cells' board symbols
    // alone.
    if (wasScatter || rewrite == Rewrite::everyCell) theme.result()->item_list.set(cell.reel, cell.row, kWild);
    return wasScatter;
}

}  // namespace valtoria
