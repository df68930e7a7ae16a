#pragma once

#include <optional>

#include "engine/render/DrawList.h"

namespace engine {

/// The frame with each mask that can be drawn without layers of its own drawn so: one whose stencil is plain-colour
/// triangles, and whose content is a few triangles of one colour each, neither set overlapping itself. Its content is
/// cut to the stencil's triangles and faded by their alpha, which is what the layers would have made of it. Each layer
/// that a frame draws into costs the software driver a pass of all its threads; a mask costs two. None if no mask is
/// cut.
std::optional<DrawList> withMasksCut(const DrawList& frame);

}  // namespace engine
