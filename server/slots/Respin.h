#pragma once

#include "server/slots/Spin.h"

namespace server {

inline constexpr std::string_view kRespin = "respin";

/// Draws a reel anew. A tournament's stars are collected as the reels first land, so a respin brings none.
void respinReel(Spin& spin, int reel);
/// Draws the reels from `firstReel` on anew, but for the cells that are held.
void respinAround(Spin& spin, const std::vector<Cell>& held, int firstReel);

/// The cells that the wins cover, each once.
std::vector<Cell> winningCells(const std::vector<LineWin>& wins, int rows);

}  // namespace server
