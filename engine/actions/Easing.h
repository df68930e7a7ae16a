#pragma once

#include <cstdint>

namespace engine {

/// Shapes the progress of an action: 0 maps to 0 and 1 to 1.
struct Easing {
    enum class Curve : std::uint8_t {
        linear,
        in,   ///< t to the power of `rate`.
        out,  ///< t to the power of 1 / `rate`.
        inOut,
        sineIn,
        sineOut,
        sineInOut,
        exponentialIn,
        exponentialOut,
        backIn,
        backOut,
        backInOut,
        bounceOut,
        elasticOut,
    };

    Curve curve = Curve::linear;
    float rate = 2;

    float operator()(float t) const;
};

namespace ease {
constexpr Easing in(float rate) {
    return {Easing::Curve::in, rate};
}
constexpr Easing out(float rate) {
    return {Easing::Curve::out, rate};
}
constexpr Easing inOut(float rate) {
    return {Easing::Curve::inOut, rate};
}
inline constexpr Easing sineIn{Easing::Curve::sineIn}, sineOut{Easing::Curve::sineOut};
inline constexpr Easing sineInOut{Easing::Curve::sineInOut};
inline constexpr Easing exponentialIn{Easing::Curve::exponentialIn}, exponentialOut{Easing::Curve::exponentialOut};
inline constexpr Easing backIn{Easing::Curve::backIn}, backOut{Easing::Curve::backOut};
inline constexpr Easing backInOut{Easing::Curve::backInOut};
inline constexpr Easing bounceOut{Easing::Curve::bounceOut}, elasticOut{Easing::Curve::elasticOut};
}  // namespace ease

}  // namespace engine
