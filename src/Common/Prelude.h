#pragma once

#include "engine/scene/Node.h"
#include "src/config/Coins.h"

/// The game speaks the engine's vocabulary without qualification: Node, Handle, create, act::, 1.5s, 20_frames.
namespace valtoria {
using namespace engine;
}
