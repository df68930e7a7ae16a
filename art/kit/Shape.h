#pragma once

#include <vector>

#include "art/kit/Geometry.h"

namespace art {

/// Outlines made of short straight steps. One that runs against the outline around it makes a hole.
struct Shape {
    std::vector<std::vector<Point>> outlines;
    bool closed = true;

    Rect bounds() const;
    Shape moved(Point by) const;
    /// Both about the origin; degrees are clockwise.
    Shape scaled(double across, double up) const;
    Shape rotated(double degrees) const;
    /// With every corner cut `passes` times, which turns a few points into a smooth curve.
    Shape smoothed(int passes = 3) const;
    Shape operator+(const Shape& other) const;
    /// With a hole in the form of `hole`, which must lie inside.
    Shape operator-(const Shape& hole) const;
};

namespace shape {

Shape box(Rect area, double radius = 0);
Shape pill(Rect area);
Shape ellipse(Rect area);
Shape circle(Point center, double radius);
Shape polygon(std::vector<Point> corners);
/// Open, for stroking.
Shape line(std::vector<Point> points);
/// `inner` is the radius between the tips as a share of `radius`.
Shape star(Point center, double radius, int tips = 5, double inner = 0.5);
/// A regular polygon with a corner at the top.
Shape regular(Point center, double radius, int sides);
/// A slice of a disc; degrees clockwise from straight up.
Shape wedge(Point center, double radius, double fromDegrees, double toDegrees);
Shape heart(Rect area);
Shape shield(Rect area);

}  // namespace shape
}  // namespace art
