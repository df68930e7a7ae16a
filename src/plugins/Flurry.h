#pragma once

#include "engine/core/Handle.h"

namespace valtoria {

/// The analytics service. Creating the wrapper starts a session; the game logs no events.
class Flurry : public engine::Tracked {
public:
    static Flurry& getInstance();
    Flurry();
};

}  // namespace valtoria
