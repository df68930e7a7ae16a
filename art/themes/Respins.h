#pragma once

#include "art/kit/machine/Machine.h"

/// What the machines with respins show while these run.
namespace art::respin {

/// A still layout for the screen's origin: a shining outline around the reels.
inline void frame(const Machine& machine, const std::string& name, Color light) {
    const Rect window = machine.window();
    machine.folder().layout(name).light("", brush::halo(window.size(), light, 6, 14), window.center());
}

/// Lettering over turning rays, around the parent's origin. It lands, shines, and is gone at frame `to`.
inline Node banner(const Node& parent, const std::string& words, Color edge, Color light, int from, int to) {
    const int landed = from + (to - from) / 4;
    const int leaves = to - (to - from) / 7;
    const Node all = parent.group("").showDuring(from, to - 1).play(motion::fadeOut(), leaves, to);
    Picture shade(Size{560, 190});
    all.sprite("", shade.fill(radial({color::kInk.alpha(0.9), color::kInk.alpha(0.7), color::kInk.alpha(0)})))
        .play(motion::fadeIn(), from, landed);
    all.sunburst({}, 320, from, to, light.darker(0.25));
    all.explosion(brush::sparkle(34, light), {}, 240, landed, to, 16);
    all.sprite("", brush::text(words, style::headline(78, edge).fit(440)))
        .play(motion::slamIn(), from, landed)
        .play(motion::shine() + motion::pulse(0.05), landed, leaves);
    return all;
}

}  // namespace art::respin
