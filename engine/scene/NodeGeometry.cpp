/*
 * Works out where nodes lie and draws them. `toParentTransform` builds on scale, rotation, orbit,
 * anchor and position; world transforms, bounds and hit tests all derive from it, and `render`
 * hands the same matrix to the canvas. Only the perspective of an orbit turn is left to the
 * canvas, so hit tests see the plain narrowed box.
 */
#include <algorithm>
#include <numbers>

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

Vec2 anchorInPoints(const Node& node) {
    // Also spares the call to `size`, which for a label may lay out its text.
    if (node.anchor() == Vec2{}) return {};
    const Size box = node.size();
    return {node.anchor().x * box.width, node.anchor().y * box.height};
}

/// An orbit turn narrows the node across its axis by the cosine of the turn.
Affine narrowing(float degrees, float tilt) {
    const float narrow = std::cos(radians(degrees));
    if (tilt == 0) return {.a = narrow};
    const float cosine = std::cos(radians(tilt));
    const float sine = std::sin(radians(tilt));
    // Scales by `narrow` across the leaning axis and by 1 along it. At a turn of 60 degrees
    // `narrow` is 0.5: tilt 0 halves the width, tilt 90 the height.
    const float shear = (narrow - 1) * cosine * sine;
    return {.a = narrow * cosine * cosine + sine * sine,
            .b = shear,
            .c = shear,
            .d = narrow * sine * sine + cosine * cosine};
}

}  // namespace

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return running_;
}

Affine Node::toParentTransform() const {
    Affine transform{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        const float sine = std::sin(radians(rotation_));
        const float cosine = std::cos(radians(rotation_));
        // The minus sign makes positive degrees turn clockwise with y upward: at 90, the x axis
        // points down.
        transform = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
    }
    if (orbit_ != 0) transform = transform * narrowing(orbit_, orbitTilt_);
    // Puts the anchor at `position_`. A box of 100 by 40, anchored at its centre, scaled by 2 and
    // placed at (300, 200), shifts by (300 - 100, 200 - 40) = (200, 160).
    const Vec2 shift = position_ - transform.apply(anchorInPoints(*this));
    transform.tx = shift.x;
    transform.ty = shift.y;
    return transform;
}

Affine Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toWorld(Vec2 local) const {
    return toWorldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    const auto inverse = toWorldTransform().inverse();
    // A node flattened to nothing, such as by a scale of 0, has no inverse and yields the origin.
    // `hits` therefore tests the inverse itself.
    return inverse ? inverse->apply(world) : Vec2{};
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->toWorld(position_) : position_;
}

Rect Node::bounds() const {
    const Affine transform = toParentTransform();
    const auto [width, height] = size();
    Vec2 low = transform.apply({});
    Vec2 high = low;
    for (const Vec2 corner : {Vec2{width, 0}, Vec2{0, height}, Vec2{width, height}}) {
        const Vec2 point = transform.apply(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

bool Node::hits(Vec2 world) const {
    const auto inverse = toWorldTransform().inverse();
    if (!inverse || !Rect{{}, size()}.contains(inverse->apply(world))) return false;
    // Starts at the parent, as `letsThrough` concerns a node's children and not its own box.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (!ancestor->letsThrough(ancestor->toLocal(world))) return false;
    }
    return true;
}

void Node::render(Canvas& canvas) {
    if (!visible_) return;
    const Canvas::Scope scope(canvas, toParentTransform(), color_, opacity_);
    if (orbit_ != 0) canvas.foreshorten(anchorInPoints(*this), orbit_, orbitTilt_);
    visit(canvas);
}

void Node::visit(Canvas& canvas) {
    // The list is sorted by z, so one iterator serves both loops. It runs over the live list:
    // drawing must not add, remove or reorder children.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(canvas);
    if (!canvas.isBlank()) draw(canvas);
    for (; child != children_.end(); ++child) (*child)->render(canvas);
}

}  // namespace engine
