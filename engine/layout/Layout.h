#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layout;
struct Atlas;
struct LayoutData;
struct NodeData;

struct FrameRange {
    int from = 0;
    int to = 0;

    constexpr Seconds duration(double speed = 1) const { return frames(to - from) / speed; }
};

/// One playing of a layout's timeline. It is an action of its Layout: `stopAllActions` there ends it.
class Timeline : public Tracked {
public:
    Timeline(Layout& layout, FrameRange range, double speed, bool loops);

    void pause();
    void resume();
    void stop();
    void setSpeed(double speed);
    int currentFrame() const;

    /// Hears the name of each frame event that the play head reaches, the range's first and last frame included.
    void onEvent(std::function<void(const std::string&)> listener);
    /// Called each time the last frame is reached.
    void onLastFrame(Callback callback);

private:
    friend class Layout;
    class Playing;

    static Action asAction(std::shared_ptr<Timeline> timeline);
    /// False once the timeline has ended.
    bool advance(Seconds elapsed, const bool& stopped);
    void rewind();
    void show();
    void reportEvents(const bool& stopped);

    Handle<Layout> layout_;
    FrameRange range_;
    double speed_;
    bool loops_;
    bool paused_ = false;
    bool begun_ = false;
    bool ended_ = false;
    double head_ = 0;
    std::size_t nextEvent_ = 0;
    ActionId action_{};
    std::function<void(const std::string&)> onEvent_;
    Callback onLastFrame_;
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

protected:
    /// Builds the tree. Where an `atlas` file is given, it translates the names of the pictures.
    void load(std::string_view file, std::string_view atlas = {});
    const LayoutData& data() const { return *data_; }
    std::string origin() const override { return file_; }

private:
    friend class Timeline;

    struct AnimatedNode {
        Handle<Node> node;
        const NodeData* data;
    };

    void build(Node& node, const NodeData& data);
    Handle<Timeline> start(FrameRange range, double speed, bool loops);
    void pose(double frame);

    std::string file_;
    std::shared_ptr<const Atlas> atlas_;
    std::shared_ptr<const LayoutData> data_;
    std::vector<AnimatedNode> animated_;
    Handle<Timeline> latest_;
};

}  // namespace engine
