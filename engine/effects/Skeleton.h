#pragma once

#include "engine/layout/Layout.h"

namespace engine {

/// A tree of bones with named animations (see docs/formats.md).
class Skeleton : public Layout {
public:
    /// Missing or corrupt files are reported and give an empty skeleton.
    void ctor(std::string_view json = {}, std::string_view atlas = {}, float scale = 1);

    /// Replaces what plays on that track. An unknown animation is reported, and completes on the next frame.
    void setAnimation(int track, std::string_view name, bool loops = false);
    /// The speed of all tracks.
    void setTimeScale(double scale);
    /// Called each time an animation reaches its end.
    void onComplete(Callback handler);

private:
    struct Playing {
        int track;
        Handle<Timeline> timeline;
    };

    std::vector<Playing> tracks_;
    double timeScale_ = 1;
    Callback onComplete_;
};

}  // namespace engine
