#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase : std::uint8_t { began, moved, ended, cancelled };

/// Positions are in the design space.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

/// A new touch is offered to the listeners of visible nodes in the running scene, top-most first and wherever it
/// lands. One whose `began` answers true hears the rest of that touch and, if it swallows, is the last to be asked.
struct TouchListener {
    std::function<bool(const Touch&)> began;  ///< Absent: accepts every touch.
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = true;
    /// Asked before `began`, and free of side effects, so that it can also tell where a touch would go. Absent: all.
    std::function<bool(Vec2)> covers = {};
};

enum class Key : std::uint8_t { back, backspace, enter };

}  // namespace engine
