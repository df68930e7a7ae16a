#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

/// Shows its children, and lets them be touched, only within a shape: its own box until another is set. Shapes are
/// in the node's coordinates, and each replaces the last.
class ClipNode : public Node {
public:
    void ctor(Size size = {});

    /// While upright, a rectangle is by far the cheapest shape.
    void setClipRect(const Rect& area);
    void setClipPolygon(std::vector<Vec2> outline);
    /// The shape is whatever the stencil draws. It may be moved, turned and given actions.
    void setStencil(Node& stencil);
    /// A picture as the stencil, centred on the origin until it is moved.
    Handle<Sprite> setStencilPicture(std::string_view picture);
    Handle<Node> stencil() const { return stencil_.get(); }

    /// Children show where the stencil's alpha exceeds this (0 to 1). At 0, the default, its alpha fades them.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    /// Shows the children outside the shape instead.
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void visit(Canvas& canvas) override;
    bool letsThrough(Vec2 local) const override;

private:
    void dropShape();
    Rect clipRect() const { return rect_.value_or(Rect{{}, size()}); }
    bool shapeCovers(Vec2 local) const;

    std::optional<Rect> rect_;
    std::shared_ptr<Node> stencil_;
    /// An invisible child that holds the stencil, so that its actions run.
    Handle<Node> stencilHolder_;
    float alphaThreshold_ = 0;
    bool inverted_ = false;
};

}  // namespace engine
