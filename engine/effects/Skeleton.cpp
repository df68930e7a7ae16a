/*
 * Plays the named animations of a loaded layout, one timeline to a track. The speed is kept apart
 * from the timelines, so it reaches both those playing and those started later, and one completion
 * handler serves every track.
 */
#include "engine/effects/Skeleton.h"

#include <fmt/format.h>

#include "engine/layout/LayoutData.h"
#include "engine/scene/Director.h"

namespace engine {

void Skeleton::ctor(std::string_view json, std::string_view atlas, float scale) {
    load(json, atlas);
    setScale(scale);
}

void Skeleton::setAnimation(int track, std::string_view name, bool loops) {
    if (const auto former = std::ranges::find(tracks_, track, &Playing::track); former != tracks_.end()) {
        if (former->timeline) former->timeline->stop();
        tracks_.erase(former);
    }
    Handle<Timeline> timeline;
    if (const auto found = data().animations.find(name); found != data().animations.end()) {
        timeline = loops ? loop(found->second, timeScale_) : play(found->second, timeScale_);
    } else {
        director().reportMissing(fmt::format("animation \"{}\" of {}", name, origin()));
        timeline = play({});
    }
    timeline->onLastFrame([this] {
        // The handler is looked up when the animation ends, so one set later still counts, and
        // copied, so it may replace itself while it runs.
        if (const auto handler = onComplete_) handler();
    });
    tracks_.push_back({track, timeline});
}

void Skeleton::setTimeScale(double scale) {
    timeScale_ = scale;
    for (const Playing& playing : tracks_) {
        if (playing.timeline) playing.timeline->setSpeed(scale);
    }
}

void Skeleton::onComplete(Callback handler) {
    onComplete_ = std::move(handler);
}

}  // namespace engine
