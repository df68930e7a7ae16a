#pragma once

#include "engine/scene/ClipNode.h"
#include "src/Common/Prelude.h"

namespace valtoria {

/// A marquee: slides a child that is too wide for its box to and fro.
class Slider : public ClipNode {
public:
    /// The way out takes `speed` seconds for every 100 points, the way back a tenth of that.
    void ctor(Handle<Node> child, float width, double speed, float offset = 20);

private:
    void roll(Node& child, double speed, float offset);
};

}  // namespace valtoria
