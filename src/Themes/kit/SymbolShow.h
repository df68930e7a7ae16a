#pragma once

#include <variant>

#include "src/Model/Theme.h"

namespace valtoria {

/// A layout's timeline, played once from frame 0.
struct LayoutShow {
    std::string file;
    int frames = 0;
    /// From the cell's centre to the layout's origin.
    Vec2 offset;
    double speed = Theme::kTimelineSpeed;
    /// A picture that clips the layout, centred on the cell but for `stencilOffset`.
    std::string stencil;
    float alphaThreshold = 0;
    Vec2 stencilOffset;
};

/// Which oversize symbols near a show are drawn again above it.
enum class Neighbours { none, below, aboveAndBelow, runBelow, runBelowAndAbove, wholeReel };

/// What is played at a cell when its symbol lands, wins its feature or stands on a win line.
struct SymbolShow {
    /// Nothing, a layout, or pictures at twelve a second.
    std::variant<std::monostate, LayoutShow, FrameSet> source;
    Neighbours neighbours = Neighbours::none;
    /// Raises the pause before the next automatic spin to this.
    std::optional<Seconds> pause;
    /// Plays inside the cell, not on the animation node.
    bool inCell = false;
    /// The cell's own picture and caption are hidden meanwhile.
    bool hidesSymbol = false;
};

/// Gives the time the show takes and its node; nothing for a show without a source.
std::optional<Theme::Running<Node>> playSymbolShow(Theme& theme, const SymbolShow& show, int reel, int row);

void redrawNeighbours(Theme& theme, Neighbours which, int reel, int row, Seconds time);

/// Hides a cell's picture and caption for a while.
void hideSymbol(ReelCell& cell, Seconds time);

}  // namespace valtoria
