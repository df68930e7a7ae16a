/*
 * Maps the progress of an action onto the curve chosen by `curve`; only the power curves use
 * `rate`. Between the ends the result may leave the range from 0 to 1, as the back and elastic
 * curves do.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // Goes 10 % beyond the end.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Dips below 0 before it rises: with an overshoot of 1.70158 it gives about -0.09 at 0.5.
float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever lower hops, all on the same parabola.
float bounce(float t) {
    // The pieces meet at 1 where `time` is 1, 2 and 2.5, and the last reaches 1 again at 2.75.
    const float time = t * 2.75f;
    const auto hop = [time](float middle, float lowest) { return (time - middle) * (time - middle) + lowest; };
    if (time < 1) return hop(0, 0);
    if (time < 2) return hop(1.5f, 0.75f);
    if (time < 2.5f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

/// The curve for the first half of the way, and its mirror image for the second.
float bothEnds(float t, auto curve) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float Easing::operator()(float t) const {
    // The ends are set apart because some curves miss them: `exponentialIn` would give about 0.001
    // at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Curve::linear: return t;
        case Curve::in: return std::pow(t, rate);
        case Curve::out: return std::pow(t, 1 / rate);
        case Curve::inOut: return bothEnds(t, [this](float u) { return std::pow(u, rate); });
        case Curve::sineIn: return 1 - std::cos(t * kPi / 2);
        case Curve::sineOut: return std::sin(t * kPi / 2);
        case Curve::sineInOut: return (1 - std::cos(t * kPi)) / 2;
        case Curve::exponentialIn: return std::exp2(10 * (t - 1));
        case Curve::exponentialOut: return 1 - std::exp2(-10 * t);
        case Curve::backIn: return back(t, kOvershoot);
        case Curve::backOut: return 1 - back(1 - t, kOvershoot);
        case Curve::backInOut: return bothEnds(t, [](float u) { return back(u, kInOutOvershoot); });
        case Curve::bounceOut: return bounce(t);
        case Curve::elasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kElasticPeriod);
    }
    return t;
}

}  // namespace engine
