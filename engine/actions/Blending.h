#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"

namespace engine {

/// The value at `t` of the way: exactly `from` at 0 and `to` at 1. An easing may take `t` beyond both.
inline float blend(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

inline Vec2 blend(Vec2 from, Vec2 to, float t) {
    return {blend(from.x, to.x, t), blend(from.y, to.y, t)};
}

inline float blendChannel(float from, float to, float t) {
    return std::clamp(blend(from, to, t), 0.0f, 255.0f);
}

inline Color blend(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(blendChannel(a, b, t)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
