#include "engine/widgets/DragView.h"

#include <algorithm>

#include "engine/actions/Blending.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A touch that moves further than this is a drag.
constexpr float kTapSlop = 10;
/// Beyond its limits the content follows this share of the touch's way.
constexpr float kOverscrollShare = 0.5f;
/// The speed of a drag is measured over this time, and a touch that has rested for twice as long has none.
constexpr Seconds kSampleTime{0.04};

}  // namespace

void DragView::ctor(Size size, Direction direction) {
    setSize(size);
    direction_ = direction;
    content_ = add(create<Node>());
    content_->setSize(size);
}

void DragView::jumpTo(float place) {
    content_->stopAction(glide_);
    moveContent(place);
}

void DragView::glideTo(float target, Seconds time) {
    if (target == place() || time <= Seconds::zero()) return jumpTo(target);
    content_->stopAction(glide_);
    const auto glide = [this, from = place(), target](Node&, float t) { moveContent(blend(from, target, t)); };
    glide_ = content_->runAction(act::tween(time, glide).eased(ease::sineOut));
}

void DragView::touched(TouchPhase phase, const Touch& touch) {
    follow(phase, touch);
}

void DragView::visit(Canvas& canvas) {
    if (clips_) canvas.clipTo({{}, size()});
    Control::visit(canvas);
}

bool DragView::letsThrough(Vec2 local) const {
    return !clips_ || Rect{{}, size()}.contains(local);
}

/// A phase may arrive twice: from a control in the content that does not swallow, and directly.
void DragView::follow(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::began) {
        content_->stopAction(glide_);
        grabbed_ = true;
        dragging_ = false;
        grabbedAt_ = place();
        velocity_ = sampledDistance_ = 0;
        sampledAt_ = director().now();
        return;
    }
    if (!grabbed_) return;
    const float distance = along(toLocal(touch.position) - toLocal(touch.start));
    if (phase == TouchPhase::moved) return drag(distance);
    grabbed_ = false;
    const bool released = phase == TouchPhase::ended && dragging_;
    const bool flicked = released && director().now() - sampledAt_ < 2 * kSampleTime;
    settle(released ? distance : 0, flicked ? velocity_ : 0);
}

void DragView::drag(float distance) {
    dragging_ = dragging_ || std::abs(distance) > kTapSlop;
    if (!dragging_) return;
    if (const Seconds passed = director().now() - sampledAt_; passed >= kSampleTime) {
        velocity_ = (distance - sampledDistance_) / static_cast<float>(passed.count());
        sampledDistance_ = distance;
        sampledAt_ = director().now();
    }
    const auto [low, high] = limits();
    const float wanted = grabbedAt_ + distance;
    const float within = std::clamp(wanted, low, high);
    jumpTo(within + std::clamp((wanted - within) * kOverscrollShare, -overscroll_, overscroll_));
}

void DragView::moveContent(float place) {
    if (direction_ == Direction::vertical) {
        content_->setPositionY(place);
    } else {
        content_->setPositionX(place);
    }
    contentMoved();
}

}  // namespace engine
