#pragma once

#include "art/kit/machine/Machine.h"

namespace art {

/// The pictures of a wild that takes over its reel: twelve in which the first of `body` opens out from the middle cell
/// between two edges of light, and then `body` itself. All are `width` wide.
inline Frames fullReelWild(const Machine& machine, const Frames& body, Color light, double width) {
    constexpr int kOpening = 12;
    const Size size{width, machine.window().height};
    const Picture edge = brush::glow(60, light);
    Frames frames = film(kOpening, size, [&](Picture& frame, double t) {
        const double open = std::min(1.0, t * 1.2);
        const double height = std::lerp(machine.cell().height * 0.7, size.height, open);
        frame.draw(body.front()).clip(shape::box(Rect::around(frame.center(), {width, height})));
        for (const double side : {-0.5, 0.5}) {
            frame.draw(edge, frame.center() + Point{0, side * height},
                       {.opacity = std::min(1.0, 4 * (1 - open)), .stretch = {width / 55, 0.7}});
        }
    });
    for (const Picture& picture : body) frames.push_back(picture.framed(size));
    return frames;
}

}  // namespace art
