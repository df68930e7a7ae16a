#pragma once

#include "engine/scene/Sprite.h"
#include "src/Common/Prelude.h"
#include "src/Model/Board.h"

namespace valtoria {

/// Why a cell is getting a new symbol.
struct Refill {
    static constexpr int kBeforeResult = 0;
    /// The filler that ends right above the top row.
    static constexpr int kFirstAbove = -1;
    /// The filler above that. Its cell still shows what stood directly below row 1.
    static constexpr int kSecondAbove = -2;

    int reel = 0;
    /// From 1 for the cells of a result, in the order they enter; else one of the above.
    int landingIndex = kBeforeResult;
    bool isFree = false;
    /// The whole board, when one is put back after free spins.
    const Board* board = nullptr;

    bool isResult() const { return landingIndex > 0; }
};

/// One place on a reel. It is made once and repainted for ever after; its origin is the cell's centre.
class ReelCell : public Node {
public:
    void ctor();

    Sprite& sprite() const { return *sprite_; }

    /// The diamond value or a machine's caption; empty when there is none.
    Handle<Node> overlay() const { return overlay_; }
    /// Replaces the overlay; an empty handle removes it.
    void setOverlay(Handle<Node> overlay);

    /// Adds part of a show, which `reset` takes away should the show be cut short.
    void addEffect(Node& effect, int z = 0);

    /// Ends every animation and undoes what it may have left behind.
    void reset();

    /// The key that the cell shows.
    Symbol key;

private:
    Handle<Sprite> sprite_;
    Handle<Node> overlay_;
    Vec2 overlayScale_;
    std::vector<Handle<Node>> effects_;
};

}  // namespace valtoria
