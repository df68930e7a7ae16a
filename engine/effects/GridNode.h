#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node whose picture can be shaken as a whole, by `act::shake`. Positions and touches are not affected.
class GridNode : public Node {
public:
    /// Pulls the corners of the screen-sized picture to new places, up to `range` points off along each axis.
    void jolt(float range);
    /// Puts the picture straight. A shake that runs to its end does so itself.
    void resetGrid() { warp_ = {}; }

protected:
    void visit(Canvas& canvas) override;

private:
    Affine warp_;
    Random random_{0};
};

namespace act {

/// For a GridNode: a new jolt every frame.
Action shake(Seconds time, float range);

}  // namespace act
}  // namespace engine
