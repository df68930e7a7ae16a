#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Plain shapes with smooth edges, in the order added, in the node's coordinates. They stay until `clear`.
class DrawNode : public Node {
public:
    /// A line with round ends, twice `radius` thick. With both ends in one place it is a dot.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    /// The outline may be concave, but must not cross itself.
    void drawPolygon(std::vector<Vec2> outline, Color fill);
    void drawRoundedBox(const Rect& box, float cornerRadius, Color fill);
    void clear() { shapes_.clear(); }

    std::size_t shapeCount() const { return shapes_.size(); }
    /// Whether a local point lies in one of the shapes.
    bool covers(Vec2 point) const;

protected:
    void draw(Canvas& canvas) override;

private:
    struct Shape {
        std::vector<Vec2> outline;  ///< Counter-clockwise.
        Color color;
        std::vector<std::size_t> triangles;  ///< Indices into the outline; worked out when first drawn.
    };

    std::vector<Shape> shapes_;
};

}  // namespace engine
