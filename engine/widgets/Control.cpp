/*
 * Turns touches into presses, taps and reports of their phases. The listener passes a touch to
 * `began`, `moved` and `released`, which first forward it to the nearest scrolling view around the
 * control and then, while `held_` is set, update the pressed look and report. Once that view is
 * dragging, the control ends its own touch as cancelled but goes on forwarding, so the view
 * scrolls until the release.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/DragView.h"

namespace engine {
namespace {

Handle<DragView> dragViewAround(const Node& node) {
    for (auto ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        // A view that takes no touches is passed over, so that one further out can scroll instead.
        if (auto view = ancestor.as<DragView>(); view && view->takesTouches()) return view;
    }
    return {};
}

}  // namespace

Control::Control() {
    listen();
}

void Control::onTap(Callback handler) {
    onTap_ = std::move(handler);
}

void Control::onTouch(std::function<void(TouchPhase)> handler) {
    onTouch_ = std::move(handler);
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Control::setBright(bool bright) {
    if (std::exchange(bright_, bright) != bright) refreshLook();
}

void Control::setSwallowsTouches(bool swallows) {
    // The listener holds a copy of this setting, so a change needs a new listener.
    if (std::exchange(swallows_, swallows) != swallows) listen();
}

void Control::onExit() {
    // When the control leaves in mid-touch, the view lets go of its content. Clearing `held_`
    // keeps later phases of that touch from being reported.
    if (auto view = std::exchange(dragView_, {})) view->follow(TouchPhase::cancelled, {});
    held_ = false;
    setPressed(false);
}

void Control::listen() {
    removeListener(listener_);
    listener_ = addTouchListener({
        .began =
            [this](const Touch& touch) {
                began(touch);
                return true;
            },
        .moved = [this](const Touch& touch) { moved(touch); },
        .ended = [this](const Touch& touch) { released(TouchPhase::ended, touch); },
        .cancelled = [this](const Touch& touch) { released(TouchPhase::cancelled, touch); },
        .swallows = swallows_,
        .covers = [this](Vec2 position) { return takesTouches() && hits(position); },
    });
}

void Control::began(const Touch& touch) {
    dragView_ = dragViewAround(*this);
    // The view must hear this first: it clears the drag of the touch before, which `isDraggedAway`
    // would otherwise still see.
    forward(TouchPhase::began, touch);
    held_ = true;
    setPressed(true);
    report(TouchPhase::began, touch);
}

void Control::moved(const Touch& touch) {
    forward(TouchPhase::moved, touch);
    if (!held_) return;
    if (isDraggedAway()) return finish(TouchPhase::cancelled, touch);
    setPressed(hits(touch.position));
    report(TouchPhase::moved, touch);
}

void Control::released(TouchPhase phase, const Touch& touch) {
    forward(phase, touch);
    // Worked out before `dragView_` is cleared, since `isDraggedAway` asks it. A control disabled
    // or hidden in mid-touch gets `cancelled`, even for a release inside.
    const bool counts = takesTouches() && isShown() && hits(touch.position) && !isDraggedAway();
    dragView_ = {};
    if (held_) finish(counts ? phase : TouchPhase::cancelled, touch);
}

void Control::forward(TouchPhase phase, const Touch& touch) {
    if (dragView_) dragView_->follow(phase, touch);
}

bool Control::isDraggedAway() const {
    return dragView_ && dragView_->isDragging();
}

void Control::finish(TouchPhase phase, const Touch& touch) {
    // Cleared before reporting, so handlers already find the control released.
    held_ = false;
    setPressed(false);
    report(phase, touch);
}

/// The handlers are called as copies, so that they may replace themselves.
void Control::report(TouchPhase phase, const Touch& touch) {
    touched(phase, touch);
    if (const auto handler = onTouch_) handler(phase);
    // Read only after `onTouch_` has run, so a tap handler set there is the one called.
    if (const auto handler = onTap_; handler && phase == TouchPhase::ended) handler();
}

void Control::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) refreshLook();
}

}  // namespace engine
