#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

class Renderer;

/// A corner of a plain-coloured triangle.
struct ColoredPoint {
    Vec2 position;
    Color color;
};

/// Collects what the nodes draw, in as few batches as their order allows, and hands it to the renderer.
class Canvas {
    struct Tint {
        float r = 1, g = 1, b = 1, a = 1;
    };

    struct State {
        /// A local point p lands on the pixel `transform.apply(p) / (depthSlope . p + depth)`.
        Affine transform;
        Vec2 depthSlope;
        float depth = 1;
        Tint outerTint, tint, childTint;
        PixelBox clip;
    };

public:
    explicit Canvas(Renderer& renderer) : renderer_(renderer) {}

    /// Starts in the design space.
    void beginFrame();
    void endFrame();

    /// Enters a node's coordinates, colour and opacity (0 to 255), and at its end undoes all changes of state.
    /// A node without opacity must still be visited: its children may show (see ColorLayer).
    class Scope {
    public:
        Scope(Canvas& canvas, const Affine& toParent, Color color = kWhite, float opacity = 255);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { canvas_.state_ = saved_; }

    private:
        Canvas& canvas_;
        State saved_;
    };

    // Changes of state, until the innermost Scope ends

    /// Adds the perspective of a card turned about an axis through `pivot`: the vertical, or one leaning from it by
    /// `tilt` degrees counter-clockwise. The narrowing by the cosine is left to the node's own transform.
    void foreshorten(Vec2 pivot, float degrees, float tilt = 0);
    /// The colour and opacity of this scope apply to what is drawn in it directly, but not to inner scopes.
    void keepTintFromChildren() { state_.childTint = state_.outerTint; }
    /// Cuts at the upright box around `area`, which is exact when `isUpright`.
    void clipTo(const Rect& area);

    bool isUpright() const;
    /// Whether drawing in this scope would leave no mark.
    bool isBlank() const { return state_.tint.a <= 0 || state_.clip.isEmpty(); }
    /// The output pixels that one local unit covers, along the axis where it is most.
    float pixelsPerUnit() const;

    // Drawing, in local coordinates

    void drawPicture(const Picture& picture, const Rect& area, Color color = kWhite, Blend blend = Blend::normal);
    void fillRect(const Rect& area, Color color);
    /// Three points to a triangle.
    void fillTriangles(std::span<const ColoredPoint> points);

    /// Shows what `drawContent` draws only where `drawStencil` draws.
    void mask(MaskRule rule, auto&& drawStencil, auto&& drawContent) {
        OpenMask open = beginStencil(rule);
        drawStencil();
        if (!beginContent(open)) return;
        drawContent();
        endMask(open);
    }

private:
    struct OpenMask {
        std::size_t command, vertex, index;
        State state;
        std::size_t contentCommand = 0, contentVertex = 0;
    };

    OpenMask beginStencil(MaskRule rule);
    /// False, and the mask is dropped, when the stencil lets nothing through.
    bool beginContent(OpenMask& open);
    void endMask(const OpenMask& open);
    void dropMask(const OpenMask& open);

    bool hasPerspective() const { return state_.depthSlope != Vec2{}; }
    float depthAt(Vec2 local) const;
    Vec2 project(Vec2 local) const;
    std::array<Vertex, 4> cornersOf(const Rect& area, Vec2 uvFrom = {}, Vec2 uvTo = {}, Color shaded = {}) const;
    Color shade(Color color, Blend blend) const;
    DrawCommand& batchFor(const std::shared_ptr<Texture>& texture);
    void addQuad(const std::shared_ptr<Texture>& texture, const Rect& area, Vec2 uvFrom, Vec2 uvTo, Color shaded);
    void addCorners(const std::shared_ptr<Texture>& texture, const std::array<Vertex, 4>& corners);
    /// A large picture that is clear in places, as the cells of its texture that leave a mark. False where one quad
    /// costs no more.
    bool addMarkedCells(const Picture& picture, const Rect& area, Color shaded);

    Renderer& renderer_;
    State state_;
    DrawList frame_;
};

}  // namespace engine
