#pragma once

#include "src/Themes/kit/ShapedTheme.h"
#include "src/UI/play/SpinLayer.h"
#include "tests/support/Table.h"

namespace valtoria {

/// What entered one reel during a spin, in order: "5" for a plain key, "w/2" for a piece of a tall symbol.
using Strip = std::vector<std::string>;

inline std::string describeCell(const Theme& theme, const ReelCell& cell) {
    const auto* shaped = dynamic_cast<const ShapedTheme*>(&theme);
    const int piece = shaped ? shaped->pieceOf(cell) : 0;
    return cell.key.text() + (piece > 0 ? "/" + std::to_string(piece) : "");
}

/// Watches a reel until it has landed, and gives the result's cells with `below` cells before them and the two after.
inline Strip watchLanding(Table& game, int reel, int below) {
    const SpinCol& column = game.theme().reel(reel);
    game.until([&] { return column.isSpinning(); });
    Strip strip;
    auto newest = column.cells().back();
    game.until([&] {
        if (std::exchange(newest, column.cells().back()) != column.cells().back()) {
            strip.push_back(describeCell(game.theme(), *newest));
        }
        return !column.isSpinning();
    });
    return {strip.end() - std::min(std::ssize(strip), below + std::ssize(column.cells())), strip.end()};
}

/// Plays a spin that lands `column` on reel 2. Gives what passed there, from `below` cells before it to `above` after.
inline Strip landColumn(Table& game, const Column& column, int below, int above) {
    Board board = game.blank();
    board.setColumn(2, column);
    game.queue(board);
    game.spin();
    Strip strip = watchLanding(game, 2, below);
    strip.resize(below + column.size() + above);
    game.playToRest();
    return strip;
}

/// Wins free spins on this board, to be played on `boards`, and runs until the first has begun.
inline void startFreeSpins(Table& game, const Board& trigger, const std::vector<Board>& boards) {
    game.queue(trigger, {{"free_spins", boards.size()}});
    for (const Board& board : boards) game.queue(board);
    game.spinToLanding();
    game.until([&] { return game.theme().inFreeSpins() && game.theme().reel(1).isSpinning(); });
}

}  // namespace valtoria
