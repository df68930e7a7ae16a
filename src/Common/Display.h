#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "src/Common/Prelude.h"

namespace valtoria::Display {

struct FrameAnimation {
    Seconds duration;
    Handle<Sprite> sprite;
};

/// Plays the pictures that `pattern` (such as "fire/%d.png") names for 1 to `count`. Unless it loops, the sprite
/// then removes itself.
FrameAnimation addSelfFrameAnimation(Node& parent, std::string_view pattern, Vec2 position, int count, double fps,
                                     bool loop = false, Blend blend = Blend::normal);

/// Raises the node's anchor by `dy` in equal steps, one every 1 / `fps` seconds. Gives `duration`.
Seconds actionAnchorYTo(Node& node, float dy, Seconds duration, double fps);

/// The distinct values in the order of their first occurrence.
template <class T>
std::vector<T> getNoRepeatTable(const std::vector<T>& list) {
    std::vector<T> distinct;
    for (const T& value : list) {
        if (std::find(distinct.begin(), distinct.end(), value) == distinct.end()) distinct.push_back(value);
    }
    return distinct;
}

}  // namespace valtoria::Display
