/*
 * Records drawing calls as vertices, indices and commands of one frame, which endFrame hands to
 * the renderer and then empties. The current state holds the transform, depth, tint and clip; a
 * Scope combines a node's own values with it, and the draw calls use it to turn local corners into
 * output pixels and colours into shaded ones. Neighbouring calls with the same texture and clip
 * share a command. Masks are recorded in the order beginStencil, beginContent, endMask, and one
 * that could show nothing is cut out of the frame again. beginFrame has to set up the state before
 * anything is drawn.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// How far the eye is from a turning card, in the card's own units.
constexpr float kEyeDistance = 390;
/// Below this a card counts as flat, as it is after whole turns.
constexpr float kLeastSlope = 1e-6F;
/// Keeps the near edge of a very wide card in front of the eye.
constexpr float kLeastDepth = 0.2F;
/// The renderer maps textures without perspective, which narrow strips hide.
constexpr int kPerspectiveStrips = 12;

/// The pixels of `limit` whose centres the box around the vertices covers.
PixelBox boxAround(std::span<const Vertex> vertices, PixelBox limit) {
    // Starting from the opposite corners of the limit means that no vertices give a box without
    // any extent, which endMask and beginContent count on.
    Vec2 low{limit.right, limit.bottom};
    Vec2 high{limit.left, limit.top};
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    const auto pixel = [](float edge, int least, int most) {
        // Clamping comes before rounding, so that far-off coordinates cannot overflow the integer.
        // Rounding picks pixel centres: edges at 2.4 and 5.6 give 2 to 6, the pixels with centres
        // 2.5 to 5.5.
        return static_cast<int>(std::lround(std::max<float>(least, std::min<float>(most, edge))));
    };
    return {pixel(low.x, limit.left, limit.right), pixel(low.y, limit.top, limit.bottom),
            pixel(high.x, limit.left, limit.right), pixel(high.y, limit.top, limit.bottom)};
}

/// Cells are drawn only where they leave out more than this share of what the picture covers in the window, and this
/// many pixels at least: pieces cost the rasteriser more for each pixel than one large quad.
constexpr float kLeastCellSaving = 0.15F;
constexpr float kLeastPixelsSaved = 20'000;

/// From `from` to `to`, with each edge between the cells of a grid of `side` that lies within.
std::vector<float> cellEdges(float from, float to, int side) {
    // For a side of 4, going from 0.1 to 0.6 gives 0.1, 0.25, 0.5, 0.6, and a flipped picture from
    // 0.6 to 0.1 gives the same in reverse. The strict comparisons keep an end that lies on a cell
    // edge from being listed twice.
    const auto cells = static_cast<float>(side);
    std::vector<float> edges{from};
    if (from < to) {
        for (auto k = static_cast<int>(std::floor(from * cells)) + 1; static_cast<float>(k) / cells < to; ++k)
            edges.push_back(static_cast<float>(k) / cells);
    } else {
        for (auto k = static_cast<int>(std::ceil(from * cells)) - 1; static_cast<float>(k) / cells > to; --k)
            edges.push_back(static_cast<float>(k) / cells);
    }
    edges.push_back(to);
    return edges;
}

/// Leaves out what would draw only clear pixels of the picture, which costs the renderer as much as any other. Gives
/// false where that is all of it.
bool cropToMarks(Picture& picture, Rect& area) {
    const Texture::UvBox marked = picture.texture->markedArea();
    // A marked area equal to the default box leaves the picture whole, so this test has to come
    // before the one for emptiness.
    if (marked == Texture::UvBox{}) return true;
    if (marked.isEmpty()) return false;
    // Texture coordinates run from `from` at `start` to `to` at `start + length`.
    const auto crop = [](float& from, float& to, float& start, float& length, float low, float high) {
        // With a single texture coordinate there is no span to divide by, so the side is kept or
        // dropped as a whole.
        if (from == to) return from >= low && from <= high;
        const float least = std::max(std::min(from, to), low);
        const float most = std::min(std::max(from, to), high);
        if (least >= most) return false;
        // Returns before any arithmetic, so that a picture with nothing to crop keeps its exact
        // numbers.
        if (least == std::min(from, to) && most == std::max(from, to)) return true;
        // For 0.2 to 0.6 drawn at 100 with length 40 and marks from 0.3 to 0.9, the kept shares
        // are 0.25 to 1: start 110, length 30, coordinates 0.3 to 0.6. A flipped picture has a
        // negative span, which swaps a and b, hence the min and max.
        const float span = to - from;
        const float a = (least - from) / span, b = (most - from) / span;
        const float first = std::min(a, b), last = std::max(a, b);
        start += first * length;
        length *= last - first;
        const float wasFrom = from;
        from = wasFrom + first * span;
        to = wasFrom + last * span;
        return true;
    };
    // If the second crop fails, the first may already have changed its arguments, so after false
    // the caller must not use them.
    return crop(picture.uvBottomLeft.x, picture.uvTopRight.x, area.origin.x, area.size.width, marked.left,
                marked.right) &&
           crop(picture.uvBottomLeft.y, picture.uvTopRight.y, area.origin.y, area.size.height, marked.top,
                marked.bottom);
}

}  // namespace

Canvas::Scope::Scope(Canvas& canvas, const Affine& toParent, Color color, float opacity)
    : canvas_(canvas), saved_(canvas.state_) {
    State& state = canvas.state_;
    // The parent's slope is copied because the depth below still needs it after state.depthSlope
    // has been replaced. Together these lines make the depth of a child's point equal to the
    // parent's depth at the place where that point lands.
    const Vec2 slope = state.depthSlope;
    state.transform = state.transform * toParent;
    state.depthSlope = {slope.x * toParent.a + slope.y * toParent.b, slope.x * toParent.c + slope.y * toParent.d};
    state.depth += slope.x * toParent.tx + slope.y * toParent.ty;

    // Tints multiply down the tree: an opacity of 51 is a share of 0.2, and inside an outer alpha
    // of 0.5 it leaves 0.1.
    const Tint outer = state.childTint;
    const auto share = [](float value) { return value / 255; };
    state.outerTint = outer;
    state.tint = {outer.r * share(color.r), outer.g * share(color.g), outer.b * share(color.b),
                  outer.a * share(std::clamp(opacity, 0.0F, 255.0F))};
    state.childTint = state.tint;
}

void Canvas::beginFrame() {
    const PixelSize output = renderer_.outputSize();
    const Size pixels{output.width, output.height};
    // Design units run upwards from the bottom left and output pixels downwards from the top left,
    // so y is negated and moved by the full height: y = 0 lands on the lower edge. Fields not
    // named here go back to their defaults.
    state_ = {.transform = {.a = pixels.width / kDesignSize.width,
                            .d = -pixels.height / kDesignSize.height,
                            .ty = pixels.height},
              .clip = {0, 0, output.width, output.height}};
}

void Canvas::endFrame() {
    renderer_.render(frame_);
    frame_.vertices.clear();
    frame_.indices.clear();
    frame_.commands.clear();
}

void Canvas::foreshorten(Vec2 pivot, float degrees, float tilt) {
    // A point p goes to pivot + (p - pivot) / w, where w = 1 + slope (p - pivot) . across, and `across` is the
    // direction square to the axis.
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    const float slope = std::sin(degrees * kRadians) / kEyeDistance;
    // Leaves the state untouched, so that a card turned right round can still count as upright and
    // be drawn without strips.
    if (std::abs(slope) < kLeastSlope) return;
    const Vec2 across{std::cos(tilt * kRadians), std::sin(tilt * kRadians)};
    const float pivotAcross = pivot.x * across.x + pivot.y * across.y;
    // Both pivot values have to be taken before the transform and depth change below.
    const Vec2 pivotPixel = state_.transform.apply(pivot);
    const float pivotDepth = depthAt(pivot);

    // project divides by depth, so w is multiplied into the transform and the depth instead of
    // being divided out here. Each gains (w - 1) times its value at the pivot, which leaves the
    // pivot itself in place. At 90 degrees and no tilt the slope is 1/390, so a point 39 units
    // along has w = 1.1 and moves in to about 35.5.
    Affine& transform = state_.transform;
    transform.a += slope * across.x * pivotPixel.x;
    transform.b += slope * across.x * pivotPixel.y;
    transform.c += slope * across.y * pivotPixel.x;
    transform.d += slope * across.y * pivotPixel.y;
    transform.tx -= slope * pivotAcross * pivotPixel.x;
    transform.ty -= slope * pivotAcross * pivotPixel.y;
    state_.depthSlope.x += slope * across.x * pivotDepth;
    state_.depthSlope.y += slope * across.y * pivotDepth;
    state_.depth -= slope * pivotAcross * pivotDepth;
}

void Canvas::clipTo(const Rect& area) {
    // The present clip is the limit, so a clip can only shrink. A turned area clips to the upright
    // box around it.
    state_.clip = boxAround(cornersOf(area), state_.clip);
}

bool Canvas::isUpright() const {
    return state_.transform.b == 0 && state_.transform.c == 0 && !hasPerspective();
}

float Canvas::pixelsPerUnit() const {
    // Takes the longer of the two projected unit steps, so a scale of 2 by 3 gives 3. Under
    // perspective the answer holds near the local origin only.
    const Vec2 origin = project({0, 0});
    return std::max((project({1, 0}) - origin).length(), (project({0, 1}) - origin).length());
}

void Canvas::drawPicture(const Picture& whole, const Rect& wholeArea, Color color, Blend blend) {
    if (!whole.texture || isBlank()) return;
    // Cropping changes both the picture and the area, hence the copies.
    Picture picture = whole;
    Rect area = wholeArea;
    if (!cropToMarks(picture, area)) return;
    const Color shaded = shade(color, blend);
    if (!hasPerspective()) {
        // False means that no piece has been recorded, so the single quad can follow without
        // drawing anything twice.
        if (addMarkedCells(picture, area, shaded)) return;
        return addQuad(picture.texture, area, picture.uvBottomLeft, picture.uvTopRight, shaded);
    }

    // Strips divide the width only: 120 units become 12 strips of 10. Corners are projected one by
    // one, so perspective is right at the strip edges and approximate between them.
    const Size stripSize{area.size.width / kPerspectiveStrips, area.size.height};
    const auto uAt = [&](float strip) {
        return std::lerp(picture.uvBottomLeft.x, picture.uvTopRight.x, strip / kPerspectiveStrips);
    };
    for (int i = 0; i < kPerspectiveStrips; ++i) {
        const auto strip = static_cast<float>(i);
        addQuad(picture.texture, {area.origin + Vec2{strip * stripSize.width, 0}, stripSize},
                {uAt(strip), picture.uvBottomLeft.y}, {uAt(strip + 1), picture.uvTopRight.y}, shaded);
    }
}

void Canvas::fillRect(const Rect& area, Color color) {
    if (!isBlank() && color.a > 0) addQuad(nullptr, area, {}, {}, shade(color, Blend::normal));
}

void Canvas::fillTriangles(std::span<const ColoredPoint> points) {
    if (isBlank() || points.empty()) return;
    DrawCommand& batch = batchFor(nullptr);
    for (const ColoredPoint& point : points) {
        frame_.vertices.push_back({project(point.position), shade(point.color, Blend::normal)});
        // Indices count from the batch's first vertex, not from the start of the frame. No
        // vertices are shared, so three points in a row make a triangle.
        frame_.indices.push_back(batch.vertexCount++);
        ++batch.indexCount;
    }
}

Canvas::OpenMask Canvas::beginStencil(MaskRule rule) {
    // The sizes are taken before the command is added, so open.command is the index of the mask's
    // own first command and dropMask can cut back to just before it.
    const OpenMask open{frame_.commands.size(), frame_.vertices.size(), frame_.indices.size(), state_};
    frame_.commands.push_back({.kind = DrawCommand::Kind::beginStencil, .rule = rule});
    // The stencil is drawn with the tint a frame starts with, so that surrounding colour and
    // opacity do not reach it.
    state_.outerTint = state_.tint = state_.childTint = {};
    return open;
}

bool Canvas::beginContent(OpenMask& open) {
    // Brings back the tint that beginStencil cleared, and drops whatever else the stencil changed
    // in the state.
    state_ = open.state;
    const MaskRule rule = frame_.commands[open.command].rule;
    // Content shows only where the stencil has drawn, so the clip can shrink to the box around its
    // vertices. An inverted mask shows content outside the stencil and keeps the clip.
    if (!rule.inverted) state_.clip = boxAround(std::span{frame_.vertices}.subspan(open.vertex), state_.clip);
    // After false the mask is gone and its content marks are unset, so the caller must skip both
    // the content and endMask.
    if (state_.clip.isEmpty()) {
        dropMask(open);
        return false;
    }
    open.contentCommand = frame_.commands.size();
    open.contentVertex = frame_.vertices.size();
    frame_.commands.push_back({.kind = DrawCommand::Kind::beginContent, .rule = rule});
    return true;
}

void Canvas::endMask(const OpenMask& open) {
    // The renderer works only where both stencil and content have drawn.
    const PixelBox box = boxAround(std::span{frame_.vertices}.subspan(open.contentVertex), state_.clip);
    if (box.isEmpty()) return dropMask(open);

    auto& commands = frame_.commands;
    // Narrows everything recorded since the mask began, nested masks included. The mask's own two
    // begin commands had no box when they were added, so theirs is set outright after the loop.
    for (DrawCommand& inner : std::span{commands}.subspan(open.command)) inner.box = intersection(inner.box, box);
    commands[open.command].box = commands[open.contentCommand].box = box;
    commands.push_back({.kind = DrawCommand::Kind::endMask, .box = box, .rule = commands[open.command].rule});
    state_ = open.state;
}

void Canvas::dropMask(const OpenMask& open) {
    // Commands from before the mask need no repair: batchFor extends only the last command, and
    // since beginStencil that has been one of the mask's own.
    frame_.commands.resize(open.command);
    frame_.vertices.resize(open.vertex);
    frame_.indices.resize(open.index);
    state_ = open.state;
}

float Canvas::depthAt(Vec2 local) const {
    return state_.depthSlope.x * local.x + state_.depthSlope.y * local.y + state_.depth;
}

Vec2 Canvas::project(Vec2 local) const {
    const Vec2 pixel = state_.transform.apply(local);
    // The lower bound on depth avoids dividing by zero or by a negative depth behind the eye. With
    // 0.2, a point is enlarged five times at most.
    return hasPerspective() ? pixel / std::max(depthAt(local), kLeastDepth) : pixel;
}

std::array<Vertex, 4> Canvas::cornersOf(const Rect& area, Vec2 uvFrom, Vec2 uvTo, Color shaded) const {
    const Vec2 from = area.origin;
    const Vec2 to = from + Vec2{area.size.width, area.size.height};
    // The corners go round the rectangle, which lets addCorners split it into triangles along the
    // diagonal from the first to the third.
    return {{{project(from), shaded, uvFrom},
             {project({to.x, from.y}), shaded, {uvTo.x, uvFrom.y}},
             {project(to), shaded, uvTo},
             {project({from.x, to.y}), shaded, {uvFrom.x, uvTo.y}}}};
}

Color Canvas::shade(Color color, Blend blend) const {
    const Tint& tint = state_.tint;
    // Colours come out multiplied by alpha: red 200 with a red tint of 0.5 and an alpha of 0.5
    // gives 50, and the alpha byte is 128. Additive blending writes an alpha of 0, which in
    // premultiplied blending adds the colour without dimming what lies beneath.
    const float alpha = tint.a * color.a / 255;
    const auto byte = [alpha](float value) { return static_cast<std::uint8_t>(std::lround(value * alpha)); };
    return {byte(color.r * tint.r), byte(color.g * tint.g), byte(color.b * tint.b),
            byte(blend == Blend::add ? 0 : 255)};
}

DrawCommand& Canvas::batchFor(const std::shared_ptr<Texture>& texture) {
    // Only the last command may grow, since joining an earlier one would change the drawing order.
    // The reference returned holds until another command is added.
    if (!frame_.commands.empty()) {
        DrawCommand& last = frame_.commands.back();
        if (last.kind == DrawCommand::Kind::triangles && last.texture == texture && last.box == state_.clip)
            return last;
    }
    return frame_.commands.emplace_back(DrawCommand{.box = state_.clip,
                                                    .texture = texture,
                                                    .firstVertex = static_cast<int>(frame_.vertices.size()),
                                                    .firstIndex = static_cast<int>(frame_.indices.size())});
}

void Canvas::addQuad(const std::shared_ptr<Texture>& texture, const Rect& area, Vec2 uvFrom, Vec2 uvTo, Color shaded) {
    addCorners(texture, cornersOf(area, uvFrom, uvTo, shaded));
}

void Canvas::addCorners(const std::shared_ptr<Texture>& texture, const std::array<Vertex, 4>& corners) {
    // A quad that covers no pixel centre within the clip is left out before it can start a batch
    // of its own.
    if (boxAround(corners, state_.clip).isEmpty()) return;

    DrawCommand& batch = batchFor(texture);
    frame_.vertices.insert(frame_.vertices.end(), corners.begin(), corners.end());
    // vertexCount is still the count before this quad, so a second quad in a batch gets 4, 5, 6
    // and 4, 6, 7. It may be raised only afterwards.
    for (const int corner : {0, 1, 2, 0, 2, 3}) frame_.indices.push_back(batch.vertexCount + corner);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

bool Canvas::addMarkedCells(const Picture& picture, const Rect& area, Color shaded) {
    const Texture::MarkedCells& cells = picture.texture->markedCells();
    // Pieces of a turned picture would meet along edges that the rasteriser may take a pixel apart.
    if (cells.side == 0 || !isUpright()) return false;

    const Vec2 uvFrom = picture.uvBottomLeft;
    const Vec2 uvTo = picture.uvTopRight;
    const std::vector<float> us = cellEdges(uvFrom.x, uvTo.x, cells.side);
    const std::vector<float> vs = cellEdges(uvFrom.y, uvTo.y, cells.side);
    const auto cellOf = [&](const std::vector<float>& edges, std::size_t i) {
        // An edge belongs to two cells, so the middle between two edges tells which is meant: for
        // a side of 4, 0.25 and 0.5 give 0.375 and so cell 1. The clamp holds coordinates outside
        // 0 to 1 to the outermost cells.
        const float middle = (edges[i] + edges[i + 1]) / 2;
        return std::clamp(static_cast<int>(middle * static_cast<float>(cells.side)), 0, cells.side - 1);
    };
    const auto at = [](float uv, float from, float to, float start, float length) {
        return start + (uv - from) / (to - from) * length;
    };
    // How much of each column and row of cells lies within the clip, in output pixels.
    const auto shown = [](const std::vector<float>& edges, auto toPixel, int low, int high) {
        std::vector<float> lengths;
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            const auto [from, to] = std::minmax(toPixel(edges[i]), toPixel(edges[i + 1]));
            lengths.push_back(std::max(0.0F, std::min<float>(to, high) - std::max<float>(from, low)));
        }
        return lengths;
    };
    const PixelBox clip = state_.clip;
    const std::vector<float> widths = shown(
        us,
        [&](float u) {
            return project({at(u, uvFrom.x, uvTo.x, area.origin.x, area.size.width), area.origin.y}).x;
        },
        clip.left, clip.right);
    const std::vector<float> heights = shown(
        vs,
        [&](float v) {
            return project({area.origin.x, at(v, uvFrom.y, uvTo.y, area.origin.y, area.size.height)}).y;
        },
        clip.top, clip.bottom);

    // Each row of cells as the runs of marked ones, from one column edge to another.
    using Runs = std::vector<std::pair<std::size_t, std::size_t>>;
    std::vector<Runs> rows(vs.size() - 1);
    float kept = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < us.size(); ++column) {
            if (!cells.at(cellOf(us, column), cellOf(vs, row))) continue;
            kept += widths[column] * heights[row];
            // A marked cell that begins where the last run ends makes that run longer. Marked
            // columns 0, 1 and 3 become the runs 0 to 2 and 3 to 4, counted in edges.
            if (!rows[row].empty() && rows[row].back().second == column) {
                ++rows[row].back().second;
            } else {
                rows[row].emplace_back(column, column + 1);
            }
        }
    }
    const float covered = std::reduce(widths.begin(), widths.end()) * std::reduce(heights.begin(), heights.end());
    // The larger of the two bounds decides: of 100'000 pixels covered, 20'000 must be saved, as 15
    // per cent is only 15'000; of 400'000 it takes 60'000.
    if (covered - kept < std::max(kLeastCellSaving * covered, kLeastPixelsSaved)) return false;

    // Rows with the same runs go as one, so that the rasteriser meets few and large pieces.
    for (std::size_t row = 0; row < rows.size();) {
        // If rows 0 to 2 have equal runs, next becomes 3 and each run is one quad from vs[0] to
        // vs[3]. Rows without marks are grouped as well and draw nothing.
        std::size_t next = row + 1;
        while (next < rows.size() && rows[next] == rows[row]) ++next;
        const float top = at(vs[row], uvFrom.y, uvTo.y, area.origin.y, area.size.height);
        const float bottom = at(vs[next], uvFrom.y, uvTo.y, area.origin.y, area.size.height);
        for (const auto& [from, to] : rows[row]) {
            // Corners from the edges themselves, so that pieces which meet share them to the last bit.
            const float left = at(us[from], uvFrom.x, uvTo.x, area.origin.x, area.size.width);
            const float right = at(us[to], uvFrom.x, uvTo.x, area.origin.x, area.size.width);
            addCorners(picture.texture, {{{project({left, top}), shaded, {us[from], vs[row]}},
                                          {project({right, top}), shaded, {us[to], vs[row]}},
                                          {project({right, bottom}), shaded, {us[to], vs[next]}},
                                          {project({left, bottom}), shaded, {us[from], vs[next]}}}});
        }
        row = next;
    }
    return true;
}

}  // namespace engine
