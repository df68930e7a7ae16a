/*
 * Turns segments, rounded boxes and polygons into outlines and draws them as triangles with a soft
 * rim. The first two only collect points with `addArc` and end in `drawPolygon`, which removes
 * coinciding neighbours and fixes the direction before storing. Triangulation, outward steps and
 * drawing count on that form. The triangles are kept after the first draw; the rim is rebuilt each
 * time, as it depends on the canvas's resolution.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Appends a counter-clockwise arc, in steps fine enough for a full-screen window.
void addArc(Outline& outline, Vec2 center, float radius, float fromAngle, int quarters) {
    // A radius of 9 gives 2 * 3 = 6 steps a quarter, so a half circle has 12 steps and 13 points.
    // Both ends are included, so the next arc joins on with a straight side.
    const int steps = quarters * static_cast<int>(std::clamp(2 * std::sqrt(std::abs(radius)), 2.0F, 24.0F));
    for (int step = 0; step <= steps; ++step) {
        const float angle = fromAngle + kQuarterTurn * static_cast<float>(quarters * step) / static_cast<float>(steps);
        outline.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

bool isClockwise(const Outline& outline) {
    float area = cross(outline.back(), outline.front());
    for (std::size_t i = 1; i < outline.size(); ++i) area += cross(outline[i - 1], outline[i]);
    return area < 0;
}

bool contains(const Outline& outline, Vec2 point) {
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const bool rises = to.y > point.y;
        // Counts the edges that cross the point's height to its right; an odd number means inside.
        // The same `>` for both ends puts a corner at exactly that height on one side, so it is
        // not counted twice.
        if ((from.y > point.y) != rises && (cross(to - from, point - from) > 0) == rises) inside = !inside;
        from = to;
    }
    return inside;
}

/// Cuts off one ear after another: a corner that bulges outward and holds no other corner.
std::vector<std::size_t> triangulate(const Outline& outline) {
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        // `>= 0` lets a straight corner go as a flat triangle, and counts a corner on the
        // triangle's border as inside. Corners in the same place as a, b or c do not block.
        return cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::size_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                          cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::size_t> triangles;
    for (std::size_t misses = 0; left.size() >= 3;) {
        // An outline that crosses itself runs out of ears; any corner will do then.
        if (isEar(outline[left[0]], outline[left[1]], outline[left[2]]) || ++misses > left.size()) {
            triangles.insert(triangles.end(), left.begin(), left.begin() + 3);
            // Only the middle corner goes; its neighbours still have edges to close. A square 0,
            // 1, 2, 3 loses 1 to the triangle 0, 1, 2, then the ring turns to 2, 3, 0, which is
            // the second triangle.
            left.erase(left.begin() + 1);
            misses = 0;
        }
        std::ranges::rotate(left, left.begin() + 1);
    }
    return triangles;
}

/// The step that moves a corner so that both its edges move outward by 1.
Vec2 outwardAt(const Outline& outline, std::size_t i) {
    const auto normal = [](Vec2 edge) { return Vec2{edge.y, -edge.x} / edge.length(); };
    const std::size_t count = outline.size();
    const Vec2 mean =
        (normal(outline[i] - outline[(i + count - 1) % count]) + normal(outline[(i + 1) % count] - outline[i])) / 2;
    constexpr float kSharpest = 0.25;
    // At a square corner the mean is (0.5, 0.5), its squared length 0.5 and the step (1, 1). The
    // lower bound keeps the step at a sharp spike from growing longer than 2.
    return mean / std::max(mean.x * mean.x + mean.y * mean.y, kSharpest);
}

}  // namespace

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    Outline outline;
    addArc(outline, to, radius, heading - kQuarterTurn, 2);
    addArc(outline, from, radius, heading + kQuarterTurn, 2);
    drawPolygon(std::move(outline), color);
}

void DrawNode::drawRoundedBox(const Rect& box, float cornerRadius, Color fill) {
    // A box of 100 by 40 with a corner radius of 30 gets 20, so that opposite arcs meet but do not
    // overlap.
    const float radius = std::min({cornerRadius, box.size.width / 2, box.size.height / 2});
    const Vec2 low = box.origin + Vec2{radius, radius};
    const Vec2 high = box.origin + Vec2{box.size.width - radius, box.size.height - radius};
    Outline outline;
    float angle = 0;
    for (const Vec2 center : {high, Vec2{low.x, high.y}, low, Vec2{high.x, low.y}}) {
        addArc(outline, center, radius, angle, 1);
        angle += kQuarterTurn;
    }
    drawPolygon(std::move(outline), fill);
}

void DrawNode::drawPolygon(std::vector<Vec2> outline, Color fill) {
    const auto coincide = [](Vec2 a, Vec2 b) { return (a - b).length() < 0.001F; };
    outline.erase(std::unique(outline.begin(), outline.end(), coincide), outline.end());
    while (outline.size() > 1 && coincide(outline.front(), outline.back())) outline.pop_back();
    // Such an outline is dropped silently and `shapeCount` stays the same. Everything that reads
    // `shapes_` may therefore rely on three corners.
    if (outline.size() < 3) return;
    if (isClockwise(outline)) std::ranges::reverse(outline);
    shapes_.push_back({std::move(outline), fill});
}

bool DrawNode::covers(Vec2 point) const {
    return std::ranges::any_of(shapes_, [&](const Shape& shape) { return contains(shape.outline, point); });
}

/// Each shape is drawn half a pixel too small, inside a rim one pixel wide that fades out.
void DrawNode::draw(Canvas& canvas) {
    const float pixelsPerUnit = canvas.pixelsPerUnit();
    if (pixelsPerUnit <= 0) return;

    std::vector<ColoredPoint> inner, outer, points;
    for (auto& [outline, color, triangles] : shapes_) {
        // Three or more corners yield at least one triangle, so an empty list can only mean not
        // yet worked out.
        if (triangles.empty()) triangles = triangulate(outline);
        inner.clear();
        outer.clear();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 halfPixel = outwardAt(outline, i) * (0.5F / pixelsPerUnit);
            inner.push_back({outline[i] - halfPixel, color});
            outer.push_back({outline[i] + halfPixel, {0, 0, 0, 0}});
        }
        for (const std::size_t corner : triangles) points.push_back(inner[corner]);
        for (std::size_t i = 0, last = outline.size() - 1; i < outline.size(); last = i++) {
            // Two triangles for each edge. `last` starts at the final corner, so the closing edge
            // gets its rim too.
            points.insert(points.end(), {inner[last], outer[last], outer[i], inner[last], outer[i], inner[i]});
        }
    }
    canvas.fillTriangles(points);
}

}  // namespace engine
