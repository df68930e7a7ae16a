/*
 * Slides a child for ever inside its clip box, slowly out until its far end shows, then quickly
 * back.
 */
#include "src/UI/common/Slider.h"

#include <cmath>

namespace valtoria {

void Slider::ctor(Handle<Node> child, float width, double speed, float offset) {
    ClipNode::ctor({width, child->bounds().size.height});
    child->setAnchor(anchor::bottomLeft);
    add(child, Vec2{offset, 0});
    roll(*child, speed, offset);
}

void Slider::roll(Node& child, double speed, float offset) {
    // Negative for a child wider than the box. With a box of 200, a child of 300, speed 2 and
    // offset 20 it is -100: the child goes from 20 to -120, a way of 140, in 2.8 seconds, and
    // returns in 0.28.
    const float spare = size().width - child.bounds().size.width;
    const Seconds wayOut{speed * (std::abs(spare) + 2 * offset) / 100};
    child.runAction(
        act::forever(act::sequence({act::moveTo(wayOut, {spare - offset, 0}), act::moveTo(wayOut / 10, {offset, 0})})));
}

}  // namespace valtoria
