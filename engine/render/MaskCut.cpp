#include "engine/render/MaskCut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace engine {
namespace {

/// Beyond these a mask keeps its layers: the cut would cost more than it saves.
constexpr std::size_t kMostStencilTriangles = 96, kMostContentTriangles = 8;
/// In square pixels: triangles that share no more than this do not overlap, and pieces smaller than it are left out.
constexpr float kLeastArea = 1e-3F;

using Corners = std::array<Vertex, 3>;

/// Convex, and small: a triangle cut by the three sides of another has at most six corners.
struct Polygon {
    std::array<Vec2, 8> points;
    std::size_t size = 0;

    void add(Vec2 point) { points[size++] = point; }
    std::span<const Vec2> corners() const { return std::span{points}.first(size); }
};

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float twiceArea(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - a);
}

float areaOf(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 2; i < polygon.size; ++i) {
        twice += twiceArea(polygon.points[0], polygon.points[i - 1], polygon.points[i]);
    }
    return std::abs(twice) / 2;
}

/// The part of a convex polygon on the inner side of the line from `a` to `b`, where `sign` is positive for the left.
/// The line is the same whichever end comes first, so that two triangles that share an edge cut along one line.
Polygon keepSide(const Polygon& polygon, Vec2 a, Vec2 b, float sign) {
    if (b.x < a.x || (b.x == a.x && b.y < a.y)) {
        std::swap(a, b);
        sign = -sign;
    }
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const Vec2 from = polygon.points[i], to = polygon.points[(i + 1) % polygon.size];
        const float fromSide = sign * cross(b - a, from - a), toSide = sign * cross(b - a, to - a);
        if (fromSide >= 0) kept.add(from);
        if ((fromSide < 0) != (toSide < 0)) kept.add(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
    return kept;
}

/// The part of a convex polygon within a triangle.
Polygon within(Polygon polygon, const Corners& triangle) {
    const float sign = twiceArea(triangle[0].position, triangle[1].position, triangle[2].position) > 0 ? 1 : -1;
    for (std::size_t i = 0; i < 3 && polygon.size > 0; ++i) {
        polygon = keepSide(polygon, triangle[i].position, triangle[(i + 1) % 3].position, sign);
    }
    return polygon;
}

struct Bounds {
    Vec2 low, high;

    explicit Bounds(const Corners& corners) : low(corners[0].position), high(corners[0].position) {
        for (const Vertex& corner : corners) {
            low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
            high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
        }
    }

    bool meets(const Bounds& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

Polygon outlineOf(const Corners& triangle) {
    Polygon outline;
    for (const Vertex& corner : triangle) outline.add(corner.position);
    return outline;
}

/// How much each corner of the triangle weighs at the point.
std::array<float, 3> weightsAt(const Corners& triangle, Vec2 point) {
    const Vec2 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
    const float whole = twiceArea(a, b, c);
    const float ofB = twiceArea(a, point, c) / whole, ofC = twiceArea(a, b, point) / whole;
    return {1 - ofB - ofC, ofB, ofC};
}

std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 255.0F)));
}

struct Triangles {
    const DrawCommand* command;
    std::vector<Corners> corners;
};

/// The triangles of each command from `from` to `to`, if all are triangles, and textured only where `textured`.
std::optional<std::vector<Triangles>> trianglesOf(const DrawList& frame, std::size_t from, std::size_t to,
                                                  bool textured, std::size_t most) {
    std::vector<Triangles> all;
    std::size_t count = 0;
    for (const DrawCommand& command : std::span{frame.commands}.subspan(from, to - from)) {
        if (command.kind != DrawCommand::Kind::triangles || (command.texture && !textured)) return std::nullopt;
        Triangles triangles{&command, {}};
        for (int index = 0; index + 2 < command.indexCount; index += 3) {
            Corners corners;
            for (int i = 0; i < 3; ++i) {
                corners[i] = frame.vertices[command.firstVertex + frame.indices[command.firstIndex + index + i]];
            }
            // One that covers nothing draws nothing, and has no inside to weigh its corners by.
            if (std::abs(twiceArea(corners[0].position, corners[1].position, corners[2].position)) < 2 * kLeastArea) {
                continue;
            }
            triangles.corners.push_back(corners);
        }
        count += triangles.corners.size();
        if (count > most) return std::nullopt;
        all.push_back(std::move(triangles));
    }
    return all;
}

bool overlapsItself(const std::vector<Triangles>& all) {
    std::vector<const Corners*> each;
    for (const Triangles& triangles : all) {
        for (const Corners& corners : triangles.corners) each.push_back(&corners);
    }
    std::vector<Bounds> bounds;
    for (const Corners* corners : each) bounds.emplace_back(*corners);
    for (std::size_t i = 0; i < each.size(); ++i) {
        for (std::size_t j = i + 1; j < each.size(); ++j) {
            if (bounds[i].meets(bounds[j]) && areaOf(within(outlineOf(*each[i]), *each[j])) > kLeastArea) return true;
        }
    }
    return false;
}

bool isOneColourEach(const std::vector<Triangles>& all) {
    for (const Triangles& triangles : all) {
        for (const Corners& corners : triangles.corners) {
            if (corners[1].color != corners[0].color || corners[2].color != corners[0].color) return false;
        }
    }
    return true;
}

/// Appends the commands that draw the mask from `begin` to `end`, if it can be drawn without layers.
bool cutMask(const DrawList& frame, std::size_t begin, std::size_t content, std::size_t end, DrawList& cut) {
    const MaskRule rule = frame.commands[begin].rule;
    if (rule.inverted || rule.alphaThreshold > 0) return false;
    const auto stencil = trianglesOf(frame, begin + 1, content, false, kMostStencilTriangles);
    if (!stencil || overlapsItself(*stencil)) return false;
    const auto drawn = trianglesOf(frame, content + 1, end, true, kMostContentTriangles);
    if (!drawn || !isOneColourEach(*drawn) || overlapsItself(*drawn)) return false;

    const PixelBox maskBox = frame.commands[end].box;
    for (const Triangles& piece : *drawn) {
        for (const Triangles& cutter : *stencil) {
            DrawCommand command{.box = intersection(intersection(piece.command->box, cutter.command->box), maskBox),
                                .texture = piece.command->texture,
                                .firstVertex = static_cast<int>(cut.vertices.size()),
                                .firstIndex = static_cast<int>(cut.indices.size())};
            if (command.box.isEmpty()) continue;
            for (const Corners& corners : piece.corners) {
                Vec2 lowest = corners[0].uv, highest = corners[0].uv;
                for (const Vertex& corner : corners) {
                    lowest = {std::min(lowest.x, corner.uv.x), std::min(lowest.y, corner.uv.y)};
                    highest = {std::max(highest.x, corner.uv.x), std::max(highest.y, corner.uv.y)};
                }
                const Bounds pieceBounds{corners};
                for (const Corners& stencilCorners : cutter.corners) {
                    if (!pieceBounds.meets(Bounds{stencilCorners})) continue;
                    const Polygon part = within(outlineOf(corners), stencilCorners);
                    if (part.size < 3 || areaOf(part) < kLeastArea) continue;
                    const int first = command.vertexCount;
                    for (const Vec2 point : part.corners()) {
                        const auto weights = weightsAt(corners, point);
                        const auto stencilWeights = weightsAt(stencilCorners, point);
                        float alpha = 0;
                        Vec2 uv;
                        for (int i = 0; i < 3; ++i) {
                            alpha += stencilWeights[i] * stencilCorners[i].color.a / 255;
                            uv += corners[i].uv * weights[i];
                        }
                        // Within the corners' own, which rounding might leave and the renderer refuses.
                        uv = {std::clamp(uv.x, lowest.x, highest.x), std::clamp(uv.y, lowest.y, highest.y)};
                        const Color color = corners[0].color;
                        cut.vertices.push_back({point,
                                                {channel(color.r * alpha), channel(color.g * alpha),
                                                 channel(color.b * alpha), channel(color.a * alpha)},
                                                uv});
                        ++command.vertexCount;
                    }
                    for (int i = 2; i < static_cast<int>(part.size); ++i) {
                        cut.indices.insert(cut.indices.end(), {first, first + i - 1, first + i});
                        command.indexCount += 3;
                    }
                }
            }
            if (command.indexCount > 0) cut.commands.push_back(command);
        }
    }
    return true;
}

}  // namespace

std::optional<DrawList> withMasksCut(const DrawList& frame) {
    std::optional<DrawList> cut;
    const std::size_t count = frame.commands.size();
    std::size_t copied = 0;  ///< Of the frame's commands, those that `cut` has or has left out.
    for (std::size_t begin = 0; begin < count; ++begin) {
        if (frame.commands[begin].kind != DrawCommand::Kind::beginStencil) continue;
        // Only a mask with no mask inside it.
        std::size_t content = count, end = count;
        for (std::size_t i = begin + 1; i < count && end == count; ++i) {
            const DrawCommand::Kind kind = frame.commands[i].kind;
            if (kind == DrawCommand::Kind::beginStencil) break;
            if (kind == DrawCommand::Kind::beginContent && content == count) content = i;
            if (kind == DrawCommand::Kind::endMask) end = i;
        }
        if (content >= end || end == count) continue;
        if (!cut) cut.emplace(DrawList{frame.vertices, frame.indices, {}});
        const std::size_t before = cut->commands.size();
        cut->commands.insert(cut->commands.end(), frame.commands.begin() + copied, frame.commands.begin() + begin);
        if (!cutMask(frame, begin, content, end, *cut)) {
            cut->commands.resize(before);
            continue;
        }
        copied = end + 1;
        begin = end;
    }
    if (copied == 0) return std::nullopt;
    cut->commands.insert(cut->commands.end(), frame.commands.begin() + copied, frame.commands.end());
    return cut;
}

}  // namespace engine
