/*
 * Describes movement as functions from a time between 0 and 1 to a pose, and paints such poses
 * into pictures. The ready-made motions compute a pose directly or adapt another motion; most
 * exits are entrances run backwards. Combining motions wraps copies of them in a new function, so
 * the originals need not live on. A pose is relative to the resting state: offsets and turns count
 * from 0, scale and opacity from 1.
 */
#include "art/kit/Motion.h"

#include <algorithm>

namespace art {
namespace {

double smooth(double t) {
    return t * t * (3 - 2 * t);
}

double easeOut(double t) {
    return 1 - std::pow(1 - t, 3);
}

// Rises from 0 to about 1.1 near t = 0.58 and settles at 1.
double overshoot(double t) {
    constexpr double kSwing = 1.7;
    return 1 + (kSwing + 1) * std::pow(t - 1, 3) + kSwing * std::pow(t - 1, 2);
}

/// From 0 up to 1 and back.
double hump(double t) {
    return (1 - std::cos(t * kTurn)) / 2;
}

Point uniform(double scale) {
    return {scale, scale};
}

// Reaches full opacity after a third of the time.
double appearing(double t) {
    return std::min(1.0, t * 3);
}

}  // namespace

Motion Motion::operator+(const Motion& other) const {
    return Motion([first = *this, other](double t) {
        const Pose a = first(t);
        const Pose b = other(t);
        // Shine takes the stronger of the two, since adding could pass 1.
        return Pose{a.offset + b.offset,
                    {a.scale.x * b.scale.x, a.scale.y * b.scale.y},
                    a.rotation + b.rotation,
                    a.opacity * b.opacity,
                    std::max(a.shine, b.shine)};
    });
}

Motion Motion::times(int repeats) const {
    return Motion([once = *this, repeats](double t) {
        // The cap makes t = 1 the end of the last pass and not the start of one more.
        const double done = std::min(std::floor(t * repeats), repeats - 1.0);
        Pose pose = once(t * repeats - done);
        // Carries over the turn of the finished passes, so the rotation does not jump back: a 90
        // degree spin repeated 3 times stands at 45 + 90 = 135 halfway.
        pose.rotation += done * (once(1).rotation - once(0).rotation);
        return pose;
    });
}

Motion Motion::reversed() const {
    return Motion([forward = *this](double t) { return forward(1 - t); });
}

// Squeezes the motion into part of the time and holds its first and last poses outside; `from`
// must lie below `to`.
Motion Motion::during(double from, double to) const {
    return Motion(
        [whole = *this, from, to](double t) { return whole(std::clamp((t - from) / (to - from), 0.0, 1.0)); });
}

namespace motion {

Motion popIn() {
    return Motion([](double t) { return Pose{.scale = uniform(0.2 + 0.8 * overshoot(t)), .opacity = appearing(t)}; });
}

Motion fadeIn() {
    return Motion([](double t) { return Pose{.opacity = t}; });
}

Motion slideIn(Point from) {
    return Motion([=](double t) { return Pose{.offset = from * (1 - easeOut(t)), .opacity = appearing(t)}; });
}

Motion dropIn(double height) {
    return Motion([=](double t) {
        // The absolute cosine touches the ground when t squared is 0.2, 0.6 and 1. Squaring t
        // makes the bounces come faster, and the last factor makes them lower.
        const double above = std::abs(std::cos(t * t * 1.25 * kTurn)) * std::pow(1 - t, 2);
        return Pose{.offset = {0, height * above}, .opacity = appearing(t)};
    });
}

Motion slamIn() {
    return Motion([](double t) {
        // Shrinks from 3 to 1 by t = 0.6, then dips to 0.9 at 0.8 and returns to 1, so the two
        // parts join without a jump.
        const double scale = t < 0.6 ? 3 - 2 * std::pow(t / 0.6, 2) : 1 - 0.1 * std::sin((t - 0.6) / 0.8 * kTurn);
        return Pose{.scale = uniform(scale), .opacity = appearing(t)};
    });
}

Motion flipIn() {
    return Motion([](double t) { return Pose{.scale = {overshoot(t), 1}, .opacity = appearing(t)}; });
}

Motion popOut() {
    return popIn().reversed();
}

Motion fadeOut() {
    return fadeIn().reversed();
}

Motion slideOut(Point to) {
    return slideIn(to).reversed();
}

Motion burst(double scale) {
    return Motion(
        [=](double t) { return Pose{.scale = uniform(std::lerp(1, scale, easeOut(t))), .opacity = 1 - smooth(t)}; });
}

Motion moveBy(Point offset) {
    return Motion([=](double t) { return Pose{.offset = offset * smooth(t)}; });
}

Motion growTo(double scale) {
    return Motion([=](double t) { return Pose{.scale = uniform(std::lerp(1, scale, smooth(t)))}; });
}

Motion pulse(double swell) {
    return Motion([=](double t) { return Pose{.scale = uniform(1 + swell * hump(t))}; });
}

Motion shine() {
    return Motion([](double t) { return Pose{.shine = t}; });
}

Motion spin(double degrees) {
    return Motion([=](double t) { return Pose{.rotation = degrees * t}; });
}

Motion flip() {
    // The width goes from 1 through -1, a mirror image at half time, and back to 1.
    return Motion([](double t) { return Pose{.scale = {std::cos(smooth(t) * kTurn), 1}}; });
}

Motion shake(double reach) {
    return Motion([=](double t) {
        // Four swings under an envelope that is 0 at both ends, so the shake starts and stops at
        // rest. The same number serves as points and degrees.
        const double swing = std::sin(t * 4 * kTurn) * std::sin(t * kTurn / 2) * reach;
        return Pose{.offset = {swing, 0}, .rotation = swing};
    });
}

Motion bob(double height) {
    return Motion([=](double t) { return Pose{.offset = {0, height * std::sin(t * kTurn)}}; });
}

Motion sway(double degrees) {
    return Motion([=](double t) { return Pose{.rotation = degrees * std::sin(t * kTurn)}; });
}

Motion hop(double height) {
    return Motion([=](double t) {
        constexpr double kLanding = 0.7;
        if (t < kLanding) return Pose{.offset = {0, height * std::sin(t / kLanding * kTurn / 2)}};
        // After landing, the shape is 1.1 wide and 0.9 high at t = 0.85, and back to normal at the
        // end.
        const double squash = 0.1 * hump((t - kLanding) / (1 - kLanding));
        return Pose{.scale = {1 + squash, 1 - squash}};
    });
}

Motion blink(double dimmest) {
    return Motion([=](double t) { return Pose{.opacity = std::lerp(1, dimmest, hump(t))}; });
}

Motion twinkle() {
    return Motion(
        [](double t) { return Pose{.scale = uniform(0.3 + 0.7 * hump(t)), .rotation = 90 * t, .opacity = hump(t)}; });
}

}  // namespace motion

void drawPosed(Picture& canvas, const Picture& subject, Point where, const Pose& pose) {
    const Placing placing{.rotation = pose.rotation, .opacity = pose.opacity, .stretch = pose.scale};
    canvas.draw(subject, where + pose.offset, placing);
    // At 0 and 1 no sheen is drawn; in between it lies over the subject with the same placing.
    if (pose.shine > 0 && pose.shine < 1) canvas.draw(subject.sheen(pose.shine), where + pose.offset, placing);
}

Frames film(int count, Size size, const std::function<void(Picture&, double)>& paint) {
    Frames frames(count, Picture(size, kFrameDensity));
    // The time stops short of 1, so a looping film does not show its first pose twice: 4 frames
    // are painted at 0, 0.25, 0.5 and 0.75.
    for (int i = 0; i < count; ++i) paint(frames[i], static_cast<double>(i) / count);
    return frames;
}

Frames bake(const Picture& subject, const Motion& movement, int count, double margin) {
    // The margin leaves room on every side for poses that reach beyond the subject's own box.
    return film(count, subject.size().grown(margin),
                [&](Picture& frame, double t) { drawPosed(frame, subject, frame.center(), movement(t)); });
}

}  // namespace art
