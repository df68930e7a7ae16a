#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture of which only a part shows. It starts at 0 percent and fills from left to right.
class ProgressBar : public Sprite {
public:
    /// Kept within 0 to 100.
    void setPercent(float percent);
    float percent() const { return percent_; }

    /// The point of the picture that the bar grows from, from (0, 0) to (1, 1).
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// The axes along which it grows: (1, 0) across, (0, 1) upright.
    void setDirection(Vec2 direction) { direction_ = direction; }

protected:
    void draw(Canvas& canvas) override;

private:
    float percent_ = 0;
    Vec2 midpoint_{0, 0};
    Vec2 direction_{1, 0};
};

}  // namespace engine
