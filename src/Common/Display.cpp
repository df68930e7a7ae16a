/*
 * Turns a frame rate into queued actions, either pictures played on a new sprite or small steps of
 * a node's anchor.
 */
#include "src/Common/Display.h"

#include <fmt/printf.h>

namespace valtoria::Display {

FrameAnimation addSelfFrameAnimation(Node& parent, std::string_view pattern, Vec2 position, int count, double fps,
                                     bool loop, Blend blend) {
    std::vector<std::string> pictures;
    for (int frame = 1; frame <= count; ++frame) pictures.push_back(fmt::sprintf(pattern, frame));

    // A count of 0 leaves no pictures, and front() on an empty vector is undefined.
    auto sprite = parent.add(create<Sprite>(pictures.empty() ? std::string{} : pictures.front()), position);
    sprite->setBlend(blend);
    const Action pass = act::animate(std::move(pictures), Seconds{1 / fps});
    sprite->runAction(loop ? act::forever(pass) : act::sequence({pass, act::removeSelf()}));
    // The length of one pass, even when looping: 12 pictures at 24 fps give 0.5 s.
    return {Seconds{count / fps}, sprite};
}

Seconds actionAnchorYTo(Node& node, float dy, Seconds duration, double fps) {
    // At least one step, which keeps the division below valid. 0.5 s at 30 fps gives 15 steps.
    const int steps = std::max(static_cast<int>(duration.count() * fps), 1);
    const Vec2 rise{0, dy / static_cast<float>(steps)};
    const Action step = act::sequence({act::delay(std::min(Seconds{1 / fps}, duration)),
                                       act::call([&node, rise] { node.setAnchor(node.anchor() + rise); })});
    node.runAction(act::repeat(step, steps));
    return duration;
}

}  // namespace valtoria::Display
