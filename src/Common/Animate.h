#pragma once

#include <optional>
#include <string>

#include "src/Common/Prelude.h"

namespace valtoria::ANIMATE {

struct Flight {
    /// Bumps as each sprite arrives.
    Handle<Node> target = {};
    std::string image = "little_diamond.png";
    float scale = 1;
    /// The longest wait between two starts. Absent: the duration shared among the sprites.
    std::optional<Seconds> interval = {};
    /// What each sprite does 0.4 s before it arrives. Absent: it grows a little.
    std::optional<Action> endAction = {};
};

/// Sends `count` sprites over curved paths, each taking `duration`. Gives the time until the last one arrives.
Seconds bezier(Node& parent, Vec2 from, Vec2 to, int count, Seconds duration, const Flight& flight = {});

struct Move {
    Seconds duration = 1s;
    Seconds delay = 0s;
    Callback onDone = {};
    Action showAction = act::show();
};

/// Hides the node at `from` for the delay, then moves it straight to `to`. Gives the time until it arrives.
Seconds moveAction(Node& node, Vec2 from, Vec2 to, Move move = {});

}  // namespace valtoria::ANIMATE
