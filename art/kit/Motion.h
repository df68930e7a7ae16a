#pragma once

#include <functional>

#include "art/kit/Picture.h"

namespace art {

/// How a thing differs from its resting state at one moment.
struct Pose {
    Point offset;
    Point scale{1, 1};
    double rotation = 0;
    double opacity = 1;
    /// How far a band of light has come across it; 0 and 1 show none.
    double shine = 0;
};

/// A pose for every moment from 0 to 1. It plays on a layout's timeline (`Node::play`) or is baked into frames.
class Motion {
public:
    explicit Motion(std::function<Pose(double)> poseAt) : poseAt_(std::move(poseAt)) {}

    Pose operator()(double time) const { return poseAt_(time); }
    /// Both at once.
    Motion operator+(const Motion& other) const;
    [[nodiscard]] Motion times(int repeats) const;
    [[nodiscard]] Motion reversed() const;
    /// Squeezed between two moments; its first and last poses hold outside them.
    [[nodiscard]] Motion during(double from, double to) const;

private:
    std::function<Pose(double)> poseAt_;
};

namespace motion {

// Entrances, which end at rest.
Motion popIn();
Motion fadeIn();
Motion slideIn(Point from);
/// Falls from above and bounces.
Motion dropIn(double height = 300);
/// Lands from a great size, like a rubber stamp.
Motion slamIn();
/// Turns into view like a card.
Motion flipIn();

// Exits, which start at rest.
Motion popOut();
Motion fadeOut();
Motion slideOut(Point to);
/// Swells and fades away.
Motion burst(double scale = 2);
/// Eases to an offset, or a scale, and stays there.
Motion moveBy(Point offset);
Motion growTo(double scale);

// Loops, which start and end at rest.
Motion pulse(double swell = 0.1);
Motion shine();
Motion spin(double degrees = 360);
/// A whole turn about the upright axis.
Motion flip();
Motion shake(double reach = 4);
Motion bob(double height = 6);
Motion sway(double degrees = 8);
/// Jumps, with a squash on landing.
Motion hop(double height = 12);
Motion blink(double dimmest = 0.3);

/// Swells out of nothing and is gone again: for sparkles and flashes.
Motion twinkle();

}  // namespace motion

/// Draws `subject` as it stands in `pose`.
void drawPosed(Picture& canvas, const Picture& subject, Point where, const Pose& pose);
/// `count` frames; `paint` is given each clear frame and its moment, from 0 up to but short of 1.
Frames film(int count, Size size, const std::function<void(Picture&, double)>& paint);
/// `count` frames of `subject` in motion, with `margin` points of room around it.
Frames bake(const Picture& subject, const Motion& movement, int count, double margin = 10);

}  // namespace art
