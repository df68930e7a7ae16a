#pragma once

#include "src/Model/Theme.h"

namespace valtoria {

/// Which turned cells also become wild in the result's board.
enum class Rewrite { everyCell, scatterOnly };

/// Makes a resting cell a plain wild, and has the specials record count it as one and no longer as a scatter or a
/// diamond. Does nothing off the board or without a result. True when the cell was its reel's scatter.
bool turnCellWild(Theme& theme, CellRef cell, Rewrite rewrite);

}  // namespace valtoria
