#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;

/// Positions are output pixels from the top left. The colour is multiplied by its alpha, so that one with an alpha
/// of 0 adds light: normal and additive drawing share a batch.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// How a stencil cuts.
struct MaskRule {
    /// What shows is where the stencil's alpha exceeds this (0 to 1). At 0 the alpha fades the content instead.
    float alphaThreshold = 0;
    /// Shows what the stencil does not cover.
    bool inverted = false;
};

struct DrawCommand {
    /// A mask is `beginStencil`, triangles, `beginContent`, triangles, `endMask`. Masks nest.
    enum class Kind : std::uint8_t { triangles, beginStencil, beginContent, endMask };

    Kind kind = Kind::triangles;
    PixelBox box;                      ///< Nothing outside it is touched.
    std::shared_ptr<Texture> texture;  ///< None for plain colour.
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  ///< Indices count from `firstVertex`.
    MaskRule rule;
};

/// One whole frame, as a Canvas hands it to a Renderer.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;
};

}  // namespace engine
