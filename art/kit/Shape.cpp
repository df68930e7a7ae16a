/*
 * Builds outlines as lists of points and transforms them into new shapes. The makers lay corners
 * or arcs around a centre and hand them to polygon or line, which differ only in whether the
 * outline closes. Direction matters: the curved and regular forms run clockwise, and subtraction
 * reverses the hole's outlines to run against them. Scaling and rotating work about the origin, so
 * a shape centred elsewhere has to be moved there first.
 */
#include "art/kit/Shape.h"

#include <algorithm>

namespace art {
namespace {

Shape mapped(Shape shape, auto move) {
    for (auto& outline : shape.outlines) std::ranges::transform(outline, outline.begin(), move);
    return shape;
}

// Both ends are included. Steps grow with the square root of the radius, which keeps the gap
// between chord and curve about even: radius 4 over 90 degrees takes 7 steps, so 8 points.
void addArc(std::vector<Point>& points, Point center, double radius, double from, double to) {
    const int steps = 1 + static_cast<int>(std::sqrt(radius) * std::abs(to - from) / 28);
    for (int i = 0; i <= steps; ++i) points.push_back(center + polar(radius, from + (to - from) * i / steps));
}

// Both axes are fitted separately, so proportions may change. The shape needs some width and
// height of its own, since both are divided by.
Shape stretchedOver(const Shape& shape, Rect area) {
    const Rect own = shape.bounds();
    return shape.moved(own.center() * -1).scaled(area.width / own.width, area.height / own.height).moved(area.center());
}

// Replaces each corner by two points, a quarter of the way in along its two edges. An open line
// keeps its end points. Either way the number of points doubles, so three passes turn 3 points
// into 24.
std::vector<Point> cutCorners(const std::vector<Point>& points, bool closed) {
    if (points.size() < 3) return points;
    std::vector<Point> cut;
    if (!closed) cut.push_back(points.front());
    for (size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
        const Point next = points[(i + 1) % points.size()];
        cut.push_back(points[i] * 0.75 + next * 0.25);
        cut.push_back(points[i] * 0.25 + next * 0.75);
    }
    if (!closed) cut.push_back(points.back());
    return cut;
}

}  // namespace

Rect Shape::bounds() const {
    // Starting from inverted infinities lets the first point set both corners. With no points they
    // stay inverted, and the result is an empty Rect.
    Point low{HUGE_VAL, HUGE_VAL};
    Point high = low * -1;
    for (const auto& outline : outlines) {
        for (Point point : outline) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Shape Shape::moved(Point by) const {
    return mapped(*this, [by](Point point) { return point + by; });
}

// Mirroring with one negative factor also reverses the way the outlines run, which matters before
// adding or subtracting.
Shape Shape::scaled(double across, double up) const {
    return mapped(*this, [=](Point point) { return Point{point.x * across, point.y * up}; });
}

Shape Shape::rotated(double degrees) const {
    // These are the images of the two axes, so a point is rebuilt from its own coordinates along
    // them. At 90 degrees (0, 1) goes to (1, 0).
    const Point up = polar(1, degrees);
    const Point right = polar(1, degrees + 90);
    return mapped(*this, [=](Point point) { return right * point.x + up * point.y; });
}

Shape Shape::smoothed(int passes) const {
    Shape result = *this;
    for (auto& outline : result.outlines) {
        for (int pass = 0; pass < passes; ++pass) outline = cutCorners(outline, closed);
    }
    return result;
}

// Collects the outlines without merging them. One open operand makes the whole result open.
Shape Shape::operator+(const Shape& other) const {
    Shape result = *this;
    result.outlines.insert(result.outlines.end(), other.outlines.begin(), other.outlines.end());
    result.closed = closed && other.closed;
    return result;
}

// Makes a hole only if both shapes ran the same way round before.
Shape Shape::operator-(const Shape& hole) const {
    Shape reversed = hole;
    for (auto& outline : reversed.outlines) std::ranges::reverse(outline);
    return *this + reversed;
}

namespace shape {

Shape box(Rect area, double radius) {
    // Half the shorter side is the most that fits; the inner maximum keeps the clamp's bounds in
    // order for a negative size.
    radius = std::clamp(radius, 0.0, std::max(0.0, area.size().shorter() / 2));
    const Rect centers = area.inset(radius);
    std::vector<Point> points;
    double angle = 0;
    // Clockwise from the upper right, each arc starting at the angle where the last one ended.
    // With radius 0 an arc shrinks to its corner, stored twice.
    for (Point corner : {centers.at(1, 1), centers.at(1, 0), centers.at(0, 0), centers.at(0, 1)}) {
        addArc(points, corner, radius, angle, angle + 90);
        angle += 90;
    }
    return polygon(std::move(points));
}

Shape pill(Rect area) {
    return box(area, area.size().shorter() / 2);
}

Shape ellipse(Rect area) {
    // The circle is made at the longer side and then squashed, so it has enough steps for the
    // larger curve. The floor avoids dividing by zero for an empty area.
    const double longer = std::max({area.width, area.height, 0.01});
    return circle({}, longer / 2).scaled(area.width / longer, area.height / longer).moved(area.center());
}

Shape circle(Point center, double radius) {
    return pill(Rect::around(center, {2 * radius, 2 * radius}));
}

Shape polygon(std::vector<Point> corners) {
    return {.outlines = {std::move(corners)}};
}

Shape line(std::vector<Point> points) {
    return {.outlines = {std::move(points)}, .closed = false};
}

Shape star(Point center, double radius, int tips, double inner) {
    std::vector<Point> points;
    points.reserve(2 * tips);
    // Even points are tips and odd ones lie between them: 5 tips give 10 points, 36 degrees apart,
    // starting at the top.
    for (int i = 0; i < 2 * tips; ++i)
        points.push_back(center + polar(i % 2 ? radius * inner : radius, 180.0 * i / tips));
    return polygon(std::move(points));
}

Shape regular(Point center, double radius, int sides) {
    std::vector<Point> points;
    points.reserve(sides);
    for (int i = 0; i < sides; ++i) points.push_back(center + polar(radius, 360.0 * i / sides));
    return polygon(std::move(points));
}

Shape wedge(Point center, double radius, double fromDegrees, double toDegrees) {
    std::vector<Point> points{center};
    addArc(points, center, radius, fromDegrees, toDegrees);
    return polygon(std::move(points));
}

Shape heart(Rect area) {
    constexpr int kSteps = 80;
    std::vector<Point> points;
    // Stops one step short of a full turn, as the outline closes itself. The two axes have
    // different scales here, which the final stretch evens out.
    for (int i = 0; i < kSteps; ++i) {
        const double t = kTurn * i / kSteps;
        points.emplace_back(std::pow(std::sin(t), 3),
                            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
    }
    return stretchedOver(polygon(std::move(points)), area);
}

Shape shield(Rect area) {
    std::vector<Point> points{{-1, 0.8}, {0, 1}, {1, 0.8}};
    const Shape side = line({{1, 0.2}, {1, -0.5}, {0, -1}}).smoothed();
    const Shape otherSide = side.scaled(-1, 1);
    points.insert(points.end(), side.outlines[0].begin(), side.outlines[0].end());
    // The mirrored side is read backwards, from the tip up, so that the outline continues in one
    // direction. Appended forwards it would jump back to the top and cross the shield.
    points.insert(points.end(), otherSide.outlines[0].rbegin(), otherSide.outlines[0].rend());
    return stretchedOver(polygon(std::move(points)), area);
}

}  // namespace shape
}  // namespace art
