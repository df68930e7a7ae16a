#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A box of one colour, anchored at its lower left corner: the dimming behind a dialog, or a flash.
///
/// The alpha of the colour it is made with becomes its opacity, so `fadeTo(time, 180)` ends at an alpha of 180
/// wherever it began. Unlike any other node it keeps its opacity and colour to itself: a dialog on a dim layer is not
/// dimmed, and to fade both, fade a Node that holds them.
class ColorLayer : public Node {
public:
    void ctor(Color color = {0, 0, 0, 0}, Size size = kDesignSize);

    /// The colour shown at full opacity. An alpha in it multiplies with the node's opacity.
    void setFill(Color fill) { fill_ = fill; }

protected:
    void visit(Canvas& canvas) override;
    void draw(Canvas& canvas) override;

private:
    Color fill_;
};

}  // namespace engine
