#pragma once

#include "src/Themes/kit/SymbolShow.h"

namespace valtoria {

/// Plays a layout at a cell, cut to `area`, which counts from the cell's centre. The node given is the clip: it lies
/// at the cell's centre on the animation node, and goes when the layout has played.
Theme::Running<Node> playClippedShow(Theme& theme, const LayoutShow& show, const Rect& area, int reel, int row);

}  // namespace valtoria
