/*
 * Limits where a node's children draw and take touches, to a rectangle or to whatever a stencil
 * node draws. Each setter drops the previous shape, so a rectangle and a stencil are never set
 * together; with neither, the node's own box counts. Drawing clips or masks pixels, while touches
 * test the shape by geometry alone.
 */
#include "engine/scene/ClipNode.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// A picture counts with its whole box: its pixels are not at hand.
bool covers(const Node& node, Vec2 inParent) {
    // A transform without an inverse, such as a scale of zero, covers nothing.
    const auto toLocal = node.toParentTransform().inverse();
    if (!toLocal || !node.isVisible()) return false;
    const Vec2 local = toLocal->apply(inParent);
    const auto* shapes = dynamic_cast<const DrawNode*>(&node);
    if (shapes ? shapes->covers(local) : Rect{{}, node.size()}.contains(local)) return true;
    return std::ranges::any_of(node.children(), [&](const Handle<Node>& child) { return covers(*child, local); });
}

}  // namespace

void ClipNode::ctor(Size size) {
    setSize(size);
}

void ClipNode::setClipRect(const Rect& area) {
    dropShape();
    rect_ = area;
}

void ClipNode::setClipPolygon(std::vector<Vec2> outline) {
    const auto polygon = create<DrawNode>();
    polygon->drawPolygon(std::move(outline), kWhite);
    setStencil(*polygon);
}

void ClipNode::setStencil(Node& stencil) {
    if (&stencil == stencil_.get()) return;
    dropShape();
    stencil_ = stencil.shared_from_this();
    stencilHolder_ = add(create<Node>());
    stencilHolder_->setVisible(false);
    stencilHolder_->addChild(stencil);
}

Handle<Sprite> ClipNode::setStencilPicture(std::string_view picture) {
    const auto sprite = create<Sprite>(picture);
    setStencil(*sprite);
    return sprite;
}

void ClipNode::dropShape() {
    if (stencilHolder_) stencilHolder_->removeFromParent();
    // The stencil may be replaced by code that runs in its own actions, so it lives on until the
    // frame ends.
    if (stencil_) keepUntilFrameEnd(std::move(stencil_));
    stencil_ = nullptr;
    rect_.reset();
}

void ClipNode::visit(Canvas& canvas) {
    // Only a plain upright rectangle can take the cheap clip. The mask renders the stencil
    // directly, because its holder is invisible.
    if (!stencil_ && !inverted_ && canvas.isUpright()) {
        canvas.clipTo(clipRect());
        Node::visit(canvas);
        return;
    }
    const auto drawShape = [&] { stencil_ ? stencil_->render(canvas) : canvas.fillRect(clipRect(), kWhite); };
    canvas.mask({alphaThreshold_, inverted_}, drawShape, [&] { Node::visit(canvas); });
}

bool ClipNode::letsThrough(Vec2 local) const {
    // When inverted, a point inside gives true != true and is blocked; one outside gives false !=
    // true and passes.
    return shapeCovers(local) != inverted_;
}

bool ClipNode::shapeCovers(Vec2 local) const {
    return stencil_ ? covers(*stencil_, local) : clipRect().contains(local);
}

}  // namespace engine
