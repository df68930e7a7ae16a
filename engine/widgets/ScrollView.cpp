/*
 * Derives the limits of a drag from the sizes of view and content, and on release lets the content
 * coast on or spring back.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kBounceDistance = 80;
constexpr Seconds kSpringBackTime{0.25};
constexpr Seconds kCoastTime{0.6};
/// A glide that slows down like a sine covers this share of what its first speed would.
constexpr float kCoastShare = 0.64f;

}  // namespace

void ScrollView::ctor(Size size, Direction direction) {
    DragView::ctor(size, direction);
}

void ScrollView::setInnerSize(Size size) {
    content().setSize(size);
    // Has to follow the resizing, as the limits depend on the inner size.
    scrollToTop();
}

void ScrollView::setBounce(bool bounces) {
    setOverscroll(bounces ? kBounceDistance : 0);
}

void ScrollView::setOffset(Vec2 offset) {
    const auto [low, high] = limits();
    jumpTo(std::clamp(direction() == Direction::vertical ? offset.y : offset.x, low, high));
}

void ScrollView::scrollToTop() {
    jumpTo(direction() == Direction::vertical ? limits().low : limits().high);
}

DragView::Limits ScrollView::limits() const {
    if (direction() == Direction::horizontal) return {std::min(size().width - innerSize().width, 0.0f), 0};
    // Content 500 high in a view of 300 runs from -200 to 0. Content 100 high gets 200 for both
    // limits, which pins it to the top.
    const float top = size().height - innerSize().height;
    return {top, std::max(top, 0.0f)};
}

void ScrollView::settle(float, float velocity) {
    const auto [low, high] = limits();
    // A release at 500 points a second coasts 500 * 0.6 * 0.64 = 192 points.
    const float coast = velocity * static_cast<float>(kCoastTime.count()) * kCoastShare;
    const float target = std::clamp(place() + coast, low, high);
    // A way cut short by a limit, or leading back from beyond one, takes the shorter time.
    const bool coastsFreely = target == place() + coast;
    glideTo(target, coastsFreely ? kCoastTime : kSpringBackTime);
}

}  // namespace engine
