/*
 * Draws reels again after they have landed, with or without held cells, and turns line wins into
 * the list of cells they cover, which has the form that the held cells take.
 */
#include "server/slots/Respin.h"

namespace server {

void respinReel(Spin& spin, int reel) {
    do {
        spin.reels->draw(spin.board, reel, spin.random);
    } while (spin.tournament && spin.board.countOn(reel, kDiamond) > 0);
}

void respinAround(Spin& spin, const std::vector<Cell>& held, int firstReel) {
    const Board before = spin.board;
    for (int reel = firstReel; reel <= kReels; ++reel) {
        respinReel(spin, reel);
        // Held cells go back before the next reel is drawn, because a chained symbol there depends
        // on what stands here.
        for (const Cell cell : held) {
            if (cell.reel == reel) spin.board.set(cell, before.at(cell));
        }
    }
}

std::vector<Cell> winningCells(const std::vector<LineWin>& wins, int rows) {
    std::vector<Cell> cells;
    for (const LineWin& win : wins) {
        const valtoria::PayLine& line = valtoria::kovi::PAYTABLES(rows)[win.line - 1];
        for (int reel = 1; reel <= win.count; ++reel) {
            const Cell cell{reel, line[reel - 1] + 1};
            if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace server
