#pragma once

#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/UI/bonus/BonusScene.h"
#include "tests/support/Table.h"

namespace valtoria {

/// Plays a spin that wins this pick game, until its start page can be answered.
inline void winPickGame(Table& game, const Json& record) {
    game.queue(game.blankWith({{{2, 2}, kBonus}, {{3, 2}, kBonus}, {{4, 2}, kBonus}}), {{"bonus_game", record}});
    game.spinToLanding();
    game.await<BonusBaseDialog>();
    game.advance(2s);
}

inline void openPickScreen(Table& game) {
    game.tap("button");
    game.await<BonusScene>();
    game.frame();
}

/// Taps the items one after another, leaving each the time to reveal its value.
inline void pickItems(Table& game, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        game.tap(name);
        game.advance(1.5s);
    }
}

/// The text of the picks-left label that a machine counts but never shows; empty without one.
inline std::string hiddenPicksLeft(const Table& game) {
    for (const auto& label : game.all<NumberFont>()) {
        if (label->scale().x == 0) return label->font->string();
    }
    return {};
}

inline Json reportedWin(const Table& game) {
    return game.lastSent("collect_bonus_game_coins")["bonus_game_coins"];
}

/// Wins free spins on a board without a line, and has `boards` follow, each with its further keys.
inline void winFreeSpins(Table& game, const std::vector<std::pair<Board, Json>>& boards) {
    game.queue(game.blank(), {{"free_spins", boards.size()}});
    for (const auto& [board, keys] : boards) game.queue(board, keys);
    game.spinToLanding();
}

}  // namespace valtoria
