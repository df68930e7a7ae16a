/*
 * Shakes a node's picture by drawing it, children included, through a warp that `act::shake`
 * replaces at each step and clears at the last.
 */
#include "engine/effects/GridNode.h"

#include "engine/render/Canvas.h"

namespace engine {

void GridNode::jolt(float range) {
    const auto pull = [&] {
        const double x = 2 * random_.unit() - 1;
        return Vec2{x, 2 * random_.unit() - 1} * range;
    };
    const Vec2 bottomLeft = pull(), bottomRight = pull(), topLeft = pull(), topRight = pull();

    // The flat map that comes closest to the four pulled corners.
    const Vec2 across = (bottomRight + topRight - bottomLeft - topLeft) / (2 * kDesignSize.width);
    const Vec2 upward = (topLeft + topRight - bottomLeft - bottomRight) / (2 * kDesignSize.height);
    const Vec2 atCenter = (bottomLeft + bottomRight + topLeft + topRight) / 4;
    // If both right corners move 8 to the right, across.x is 16 / 1600 = 0.01 and atCenter.x is 4.
    // The shift is then 4 - 0.01 * 400 = 0: the left edge stays and x = 800 lands on 808.
    const Vec2 shift = atCenter - across * kDesignCenter.x - upward * kDesignCenter.y;
    warp_ = {1 + across.x, across.y, upward.x, 1 + upward.y, shift.x, shift.y};
}

void GridNode::visit(Canvas& canvas) {
    const Canvas::Scope scope{canvas, warp_};
    Node::visit(canvas);
}

Action act::shake(Seconds time, float range) {
    return tween(time, [range](Node& node, float progress) {
        // Throws std::bad_cast when the action runs on any other kind of node.
        auto& grid = dynamic_cast<GridNode&>(node);
        progress < 1 ? grid.jolt(range) : grid.resetGrid();
    });
}

}  // namespace engine
