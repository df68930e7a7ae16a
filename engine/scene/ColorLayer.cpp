/*
 * Paints a node's box in one colour, and has the canvas withhold the node's tint before the base
 * class visits the children.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Canvas.h"

namespace engine {

void ColorLayer::ctor(Color color, Size size) {
    setFill({color.r, color.g, color.b});
    setOpacity(color.a);
    setSize(size);
}

void ColorLayer::visit(Canvas& canvas) {
    canvas.keepTintFromChildren();
    Node::visit(canvas);
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.fillRect({{}, size()}, fill_);
}

}  // namespace engine
