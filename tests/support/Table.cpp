/*
 * Builds a game that already sits at a machine, and steps it through spins. The constructor goes
 * through the lobby, opens the machine and lets the robot clear what lies over it. After that a
 * test queues a board, spins, and waits for as much of the spin as it wants to see. The methods
 * that wait on a spin watch the running control or its theme, so they need an open machine.
 */
#include "tests/support/Table.h"

#include "src/UI/login/LoadingView.h"
#include "src/UI/play/PlayScene.h"
#include "src/UI/play/SpinCol.h"
#include "tests/support/Failure.h"

namespace valtoria {

Json toJson(const Board& board) {
    Json reels = Json::array();
    for (int reel = 1; reel <= board.reels(); ++reel) {
        Json& column = reels.emplace_back(Json::array());
        for (const Symbol key : board.column(reel))
            column.push_back(key.isNumber() ? Json(key.number()) : Json(key.text()));
    }
    return reels;
}

void PrintTo(const Symbol& symbol, std::ostream* out) {
    *out << (symbol.isNone() ? "none" : symbol.text());
}

void PrintTo(const Board& board, std::ostream* out) {
    *out << toJson(board);
}

Table::Table(int themeId, GameOptions options) : Game(options), robot(*this, options.seed), themeId_(themeId) {
    enterLobby();
    enter();
    robot.playToRest();
}

void Table::open(std::optional<int> themeId) {
    themeId_ = themeId.value_or(themeId_);
    const auto scene = create<PlayScene>(themeId_);
    scene->run();
    // Compares the scene itself, not its machine, so an older scene of the same machine does not
    // end the wait.
    until([&] { return director().runningScene().get() == scene.get(); });
}

void Table::enter(std::optional<int> themeId) {
    open(themeId);
    until([&] { return !shows<LoadingView>(); });
    advance(2_frames);
}

void Table::restartAndEnter() {
    restart();
    enterLobby();
    enter();
}

ThemeControl& Table::ctl() const {
    return *PlayScene::runningControl();
}

Board Table::shown() const {
    Board board;
    for (int reel = 1; reel <= theme().col; ++reel) {
        Column column;
        for (int row = 1; row <= theme().row; ++row) column.push_back(theme().cellAt(reel, row).key);
        board.setColumn(reel, column);
    }
    return board;
}

void Table::queue(const Board& board, Json keys) {
    // Replaces any item_list that the caller passed in keys.
    keys["item_list"] = toJson(board);
    server.core().queueResult(std::move(keys));
}

Board Table::blank() const {
    Board board;
    for (int reel = 1; reel <= theme().col; ++reel) {
        // One symbol fills each reel, a different one every time: with a count of 12, reel 1 holds
        // only 11 and reel 2 only 10, so no symbol appears on two reels.
        board.setColumn(reel, Column(theme().row, Symbol(theme().count - reel)));
    }
    return board;
}

Board Table::blankWith(std::initializer_list<std::pair<CellRef, Symbol>> cells) const {
    Board board = blank();
    for (const auto& [cell, key] : cells) board.set(cell.reel, cell.row, key);
    return board;
}

void Table::awaitResult() {
    until([&] { return ctl().spinning && ctl().rets; });
}

Seconds Table::awaitLanding(int reel) {
    // Waits for the start first, so a reel still at rest is not taken for landed. The time given
    // back leaves this wait out.
    until([&] { return theme().reel(reel).isSpinning(); });
    return until([&] { return !theme().reel(reel).isSpinning(); });
}

void Table::spinToLanding() {
    spin();
    awaitResult();
    // A respin may start a reel again in the very frame in which the last one lands.
    until([&] { return ctl().hasLanded(); });
}

Seconds Table::awaitEnd() {
    return until([&] { return !ctl().spinning; });
}

void Table::playToRest() {
    robot.playToRest();
    if (const std::string difference = robot.mismatch(); !difference.empty()) throw Failure(difference);
}

void Table::spinToRest() {
    spin();
    playToRest();
}

}  // namespace valtoria
