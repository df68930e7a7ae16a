#pragma once

#include <memory>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// The part of a texture that a picture name stands for. Without a texture it shows nothing.
struct Picture {
    std::shared_ptr<Texture> texture;
    Size size;                ///< In points.
    Vec2 uvBottomLeft{0, 1};  ///< Texture coordinates count from the top left, from 0 to 1.
    Vec2 uvTopRight{1, 0};
};

}  // namespace engine
