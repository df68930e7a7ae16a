#pragma once

// Everything that a recipe paints with; docs/art.md shows how.

#include <fmt/format.h>

#include "art/kit/Dice.h"
#include "art/kit/Music.h"
#include "art/kit/Studio.h"

namespace art {

using namespace std::chrono_literals;

}  // namespace art
