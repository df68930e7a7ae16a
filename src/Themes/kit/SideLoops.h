#pragma once

#include <array>
#include <optional>

#include "engine/scene/Director.h"
#include "src/Model/Theme.h"

namespace valtoria {

/// Loops additive pictures on both side pictures, `offset` from the left one's centre and mirrored on the right, where
/// they start at `rightStart` or else at a random picture. Gives the left sprite and the right.
inline std::array<Handle<Sprite>, 2> addSideLoops(Theme& theme, const FrameSet& frames, Vec2 offset,
                                                  std::optional<int> rightStart = {}) {
    const auto loopOn = [&](Sprite& side, Vec2 shift, int start) {
        const Theme::FrameOptions options{.ending = Theme::Ending::loop, .blend = Blend::add, .start = start};
        return theme.addFrameAnimation(side, frames, side.size().center() + shift, options).node;
    };
    const auto right = loopOn(*theme.right, {-offset.x, offset.y},
                              rightStart ? *rightStart : director().random().between(1, frames.count));
    right->setFlipped(true);
    return {loopOn(*theme.left, offset, 1), right};
}

}  // namespace valtoria
