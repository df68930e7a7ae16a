/*
 * Turns a percentage into the box of the picture that `drawPart` then draws.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPercent(float percent) {
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0F, 100.0F);
}

void ProgressBar::draw(Canvas& canvas) {
    const float share = percent_ / 100;
    // An axis with direction 0 keeps its full extent: 25 percent across gives 0.25 by 1.
    const Size shown{std::lerp(1.0F, share, direction_.x), std::lerp(1.0F, share, direction_.y)};
    drawPart(canvas, {{midpoint_.x * (1 - shown.width), midpoint_.y * (1 - shown.height)}, shown});
}

}  // namespace engine
