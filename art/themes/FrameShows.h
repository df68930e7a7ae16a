#pragma once

#include "art/kit/machine/Machine.h"

namespace art {

/// The wild's win and the scatter's win and landing, as numbered pictures of three seconds and of half that.
inline void paintFrameShows(const Machine& machine) {
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    machine.animateFrames("scatter/%d.png", "s", Cue::Win, 36);
    machine.animateFrames("scatter_notify/%d.png", "s", Cue::Notify, 18);
}

}  // namespace art
