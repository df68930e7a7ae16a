/*
 * Moves a play head through a range of frames and poses a layout to match, reporting the events it
 * passes. The action made by asAction calls advance with the time elapsed, which moves the head,
 * shows the pose and then runs the listeners. Listeners may pause or stop the timeline, so both
 * flags are read again after each of them.
 */
#include "engine/actions/ActionPlan.h"
#include "engine/layout/LayoutData.h"

namespace engine {
namespace {

/// A play head this close to a whole frame is on it.
constexpr double kFrameTolerance = kTimeTolerance / frames(1);

// Takes out rounding drift on either side of a whole frame: a hair below or above 3 both give 3,
// while 3.4 stays.
double snapped(double head) {
    const double whole = std::floor(head + kFrameTolerance);
    return head - whole < kFrameTolerance ? whole : head;
}

}  // namespace

/// The action that drives a timeline, and owns it.
class Timeline::Playing final : public ActionPlan {
public:
    explicit Playing(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

    Seconds duration() const override { return kEndless; }
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*timeline_); }

private:
    class Run final : public ActionRun {
    public:
        explicit Run(Timeline& timeline) : timeline_(timeline) {}

        std::optional<Seconds> advance(ActionTarget target, Seconds elapsed) override {
            if (timeline_.advance(elapsed, target.stopped)) return std::nullopt;
            timeline_.ended_ = true;
            return Seconds::zero();
        }

    private:
        Timeline& timeline_;
    };

    std::shared_ptr<Timeline> timeline_;
};

// A range that ends before it starts shrinks to its first frame: 10 to 5 becomes 10 to 10.
Timeline::Timeline(Layout& layout, FrameRange range, double speed, bool loops)
    : layout_(&layout), range_{range.from, std::max(range.from, range.to)}, loops_(loops) {
    setSpeed(speed);
    rewind();
}

Action Timeline::asAction(std::shared_ptr<Timeline> timeline) {
    return makeAction<Playing>(std::move(timeline));
}

void Timeline::pause() {
    paused_ = true;
}

void Timeline::resume() {
    paused_ = false;
}

void Timeline::stop() {
    ended_ = true;
    if (layout_) layout_->stopAction(action_);
}

void Timeline::setSpeed(double speed) {
    // The head must not run backwards, because nextEvent_ only moves forward between rewinds.
    speed_ = std::max(speed, 0.0);
}

int Timeline::currentFrame() const {
    return static_cast<int>(std::floor(head_ + kFrameTolerance));
}

void Timeline::onEvent(std::function<void(const std::string&)> listener) {
    onEvent_ = std::move(listener);
}

void Timeline::onLastFrame(Callback callback) {
    onLastFrame_ = std::move(callback);
}

bool Timeline::advance(Seconds elapsed, const bool& stopped) {
    begun_ = true;
    // The way to go is in frames, and a loop carries on what is left. In a range of 0 to 10, a
    // head at 8 with 5 to go stops at 10, rewinds and goes on to 3.
    for (double way = elapsed / frames(1) * speed_; !paused_;) {
        const double beyondEnd = head_ + way - range_.to;
        head_ = std::min<double>(snapped(head_ + way), range_.to);
        show();
        reportEvents(stopped);
        if (stopped || paused_ || head_ < range_.to) break;
        if (const auto callback = onLastFrame_) callback();
        if (stopped || !loops_) return false;
        rewind();
        // In a range of one frame the rest of the way would never be used up.
        if (range_.from == range_.to) break;
        way = std::max(beyondEnd, 0.0);
    }
    return !stopped;
}

void Timeline::rewind() {
    head_ = range_.from;
    const auto& events = layout_->data().events;
    // Needs events sorted by frame. With events at 0, 5 and 9, a range from 5 starts at the
    // second, so one on the first frame is reported too.
    nextEvent_ = std::ranges::lower_bound(events, range_.from, {}, &FrameEvent::frame) - events.begin();
}

void Timeline::show() {
    Layout& layout = *layout_;
    layout.pose(head_);
    // The latest timeline has the last word also in a frame in which it does not advance.
    const Timeline* latest = layout.latest_.get();
    if (latest && !latest->ended_ && (latest->paused_ || !latest->begun_)) layout.pose(latest->head_);
}

void Timeline::reportEvents(const bool& stopped) {
    const auto& events = layout_->data().events;
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= head_) {
        const FrameEvent& event = events[nextEvent_++];
        if (const auto listener = onEvent_) listener(event.name);
        if (stopped) return;
        // Going back to the event keeps later ones for after the pause: if a step from 3 to 7
        // pauses at event 4, event 6 is still to come.
        if (paused_) {
            head_ = event.frame;
            return show();
        }
    }
}

}  // namespace engine
