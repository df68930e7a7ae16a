#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct FrameRange {
    int from = 0;
    int to = 0;

    constexpr Seconds duration(double speed = 1) const { return frames(to - from) / speed; }
};

/// One playing of a layout's timeline. It is an action of its Layout: `stopAllActions` there ends it.
class Timeline : public Tracked {
public:
    void pause();
    void resume();
    void stop();
    void setSpeed(double speed);
    int currentFrame() const;

    /// Hears the name of each frame event that the play head reaches, the range's first and last frame included.
    void onEvent(std::function<void(const std::string&)> listener);
    /// Called each time the last frame is reached.
    void onLastFrame(Callback callback);
};

/// The root of a tree read from a layout file (see docs/formats.md).
class Layout : public Node {
public:
    /// A missing or corrupt file is reported and gives an empty layout, whose timelines still take their time.
    void ctor(std::string_view file = {});

    /// Both show the first frame at once and leave earlier timelines playing; the latest one has the last word.
    /// The handle is empty once the timeline has ended.
    Handle<Timeline> play(FrameRange range, double speed = 1);
    Handle<Timeline> loop(FrameRange range, double speed = 1);

    /// Poses the tree at one frame.
    void showFrame(int frame);
};

}  // namespace engine
