/*
 * Shows the time left on a label that calls update every second, and at zero removes the label,
 * clears the flag and calls onEnd.
 */
#include "src/Controllers/play/DoubleDiamonds.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "src/Common/Fonts.h"
#include "src/UI/common/Scene.h"

namespace valtoria {
namespace {

/// The middle of its one line.
constexpr Vec2 kPlace{100, 200};
constexpr float kFontSize = 14;

}  // namespace

bool DoubleDiamonds::setTime(std::chrono::seconds duration, Callback onEnd) {
    if (enable_ || duration <= 0s) return false;
    enable_ = true;
    endTime_ = director().wallTime() + duration;
    onEnd_ = std::move(onEnd);
    label_ = kovi::scene()->layer().add(FONTS::create(12, {}, kFontSize), kPlace);
    label_->setName("doubleExp");
    label_->setOutline(kBlack, 2);
    label_->every(1s, bound(*this, [this] { update(); }));
    update();
    return true;
}

void DoubleDiamonds::update() {
    const auto left = (endTime_ - director().wallTime()).count();
    if (left > 0) {
        // Minutes are not split into hours: 3725 seconds show as 62:05.
        label_->setString(fmt::format("double exp left {:02}:{:02}", left / 60, left % 60));
        return;
    }
    label_->removeFromParent();
    enable_ = false;
    // Emptied before the call, so onEnd may start a new countdown through setTime without losing
    // the callback it sets there.
    std::exchange(onEnd_, nullptr)();
}

}  // namespace valtoria
