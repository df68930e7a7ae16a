#pragma once

#include <cstdint>

#include "engine/widgets/Control.h"

namespace engine {

enum class Direction : std::uint8_t { vertical, horizontal };

/// A window, anchored at its lower left corner, on content that can be dragged along one axis.
class DragView : public Control {
public:
    void ctor(Size size, Direction direction);

    /// The moving part: add to it, and empty it with `removeAllChildren`. `find` on the view looks into it.
    Node& content() const { return *content_; }
    /// Where the content's lower left corner lies in the view.
    Vec2 offset() const { return content_->position(); }

    void setDirection(Direction direction) { direction_ = direction; }
    Direction direction() const { return direction_; }
    /// On at first.
    void setClipping(bool clips) { clips_ = clips; }
    /// From when a touch has moved far enough to be no tap until the next touch begins.
    bool isDragging() const { return dragging_; }

protected:
    /// Places along the axis are values of `offset`.
    struct Limits {
        float low = 0;
        float high = 0;
    };

    virtual Limits limits() const = 0;
    /// The touch has ended, `dragged` from where it began and moving at `velocity` points a second.
    virtual void settle(float dragged, float velocity) = 0;
    virtual void contentMoved() {}

    /// How far the content can be pulled beyond its limits.
    void setOverscroll(float distance) { overscroll_ = distance; }
    float place() const { return along(offset()); }
    void jumpTo(float place);
    void glideTo(float place, Seconds time);

    void touched(TouchPhase phase, const Touch& touch) override;
    void visit(Canvas& canvas) override;
    bool letsThrough(Vec2 local) const override;
    const Node* innerNode() const override { return content_.get(); }

private:
    friend class Control;

    float along(Vec2 point) const { return direction_ == Direction::vertical ? point.y : point.x; }
    void follow(TouchPhase phase, const Touch& touch);
    void drag(float distance);
    void moveContent(float place);

    Handle<Node> content_;
    Direction direction_ = Direction::vertical;
    ActionId glide_{};
    float overscroll_ = 0;
    float grabbedAt_ = 0;
    float velocity_ = 0;
    float sampledDistance_ = 0;
    Seconds sampledAt_{};
    bool clips_ = true;
    bool grabbed_ = false;
    bool dragging_ = false;
};

}  // namespace engine
