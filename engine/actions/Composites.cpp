/*
 * Builds actions out of other actions: in a row, side by side, a number of times, or without end.
 * A plan is immutable and can serve several runs, while a run holds the progress on one node and
 * may refer back into its plan. Time is passed down as the frame's length and comes back as the
 * part that was not needed, so a following step starts within the same frame. Once a callback has
 * stopped the whole action, the runs return without advancing anything more.
 */
#include <algorithm>

#include "engine/actions/ActionPlan.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The easing shapes each action on its own, not the group as a whole: a sequence of two moves with
// a slow start starts slowly twice.
std::vector<Action> easedEach(std::vector<Action> actions, Easing easing) {
    for (Action& action : actions) action = action.eased(easing);
    return actions;
}

/// Runs one step after another, handing on the time that each leaves over. `next()` gives the plan of the following
/// step, or null at the end.
template <class Next>
class ChainRun final : public ActionRun {
public:
    explicit ChainRun(Next next) : next_(std::move(next)) {}

    void startNextStep(Node& node) {
        // The old run must go before `next_` is called, because in `Steps` that call overwrites
        // the Action whose plan the run may still refer to.
        step_.reset();
        if (const ActionPlan* plan = next_()) step_ = plan->start(node);
    }

    std::optional<Seconds> advance(ActionTarget target, Seconds elapsed) override {
        if (!step_) startNextStep(target.node);
        // With steps of 0.2 and 0.5 seconds and a frame of 0.3, the first leaves 0.1, which the
        // second uses up in the same frame. After the last step the rest goes to the caller.
        while (step_ && !target.stopped) {
            const auto left = step_->advance(target, elapsed);
            if (!left || target.stopped) return std::nullopt;
            elapsed = *left;
            startNextStep(target.node);
        }
        return elapsed;
    }

private:
    Next next_;
    std::unique_ptr<ActionRun> step_;
};

template <class Next>
std::unique_ptr<ActionRun> startChain(Node& node, Next next) {
    auto run = std::make_unique<ChainRun<Next>>(std::move(next));
    run->startNextStep(node);
    return run;
}

class Sequence final : public ActionPlan {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    Seconds duration() const override {
        Seconds sum{};
        for (const Action& step : steps_) sum += step.duration();
        return sum;
    }

    std::unique_ptr<ActionRun> start(Node& node) const override {
        return startChain(node, [this, index = std::size_t{0}]() mutable {
            return index < steps_.size() ? &steps_[index++].plan() : nullptr;
        });
    }

    std::optional<Action> eased(Easing easing) const override { return act::sequence(easedEach(steps_, easing)); }

private:
    std::vector<Action> steps_;
};

class Repeat final : public ActionPlan {
public:
    Repeat(Action action, int times) : action_(std::move(action)), times_(times) {}

    // An endless action has an infinite duration, and infinity times zero is not a number, so zero
    // repeats are a case apart.
    Seconds duration() const override { return times_ > 0 ? action_.duration() * times_ : Seconds::zero(); }

    std::unique_ptr<ActionRun> start(Node& node) const override {
        return startChain(node, [this, left = times_]() mutable { return left-- > 0 ? &action_.plan() : nullptr; });
    }

    std::optional<Action> eased(Easing easing) const override { return act::repeat(action_.eased(easing), times_); }

private:
    Action action_;
    int times_;
};

class Steps final : public ActionPlan {
public:
    explicit Steps(std::function<std::optional<Action>()> next) : next_(std::move(next)) {}

    Seconds duration() const override { return kEndless; }

    /// The first step is asked for on the first frame.
    std::unique_ptr<ActionRun> start(Node&) const override {
        // The closure owns the current step, which keeps the Action alive while its run is under
        // way. `ask` is a copy, so each run calls its own function object.
        auto next = [ask = next_, step = std::optional<Action>{}]() mutable {
            step = ask();
            return step ? &step->plan() : nullptr;
        };
        return std::make_unique<ChainRun<decltype(next)>>(std::move(next));
    }

private:
    std::function<std::optional<Action>()> next_;
};

class Forever final : public ActionPlan {
public:
    explicit Forever(Action action) : action_(std::move(action)) {}

    Seconds duration() const override { return kEndless; }
    std::unique_ptr<ActionRun> start(Node& node) const override { return std::make_unique<Run>(action_.plan(), node); }
    std::optional<Action> eased(Easing easing) const override { return act::forever(action_.eased(easing)); }

private:
    class Run final : public ActionRun {
    public:
        Run(const ActionPlan& plan, Node& node) : plan_(plan), pass_(plan.start(node)) {}

        std::optional<Seconds> advance(ActionTarget target, Seconds elapsed) override {
            for (;;) {
                const bool passIsNew = !std::exchange(underWay_, true);
                const auto left = pass_->advance(target, elapsed);
                if (!left || target.stopped) return std::nullopt;
                pass_ = plan_.start(target.node);
                underWay_ = false;
                // A pass that began in this call and took no time would repeat without end, so the
                // loop waits for the next frame. A pass under way since an earlier frame may
                // rightly need almost nothing to finish, so it is not judged. With passes of 0.3
                // seconds, a frame of 1 second ends three and leaves 0.1 to the fourth.
                if (passIsNew && elapsed - *left <= kTimeTolerance) return std::nullopt;
                elapsed = *left;
            }
        }

    private:
        const ActionPlan& plan_;
        std::unique_ptr<ActionRun> pass_;
        bool underWay_ = false;
    };

    Action action_;
};

class Spawn final : public ActionPlan {
public:
    explicit Spawn(std::vector<Action> parts) : parts_(std::move(parts)) {}

    Seconds duration() const override {
        Seconds longest{};
        for (const Action& part : parts_) longest = std::max(longest, part.duration());
        return longest;
    }

    std::unique_ptr<ActionRun> start(Node& node) const override { return std::make_unique<Run>(parts_, node); }
    std::optional<Action> eased(Easing easing) const override { return act::spawn(easedEach(parts_, easing)); }

private:
    class Run final : public ActionRun {
    public:
        Run(const std::vector<Action>& parts, Node& node) {
            parts_.reserve(parts.size());
            for (const Action& part : parts) parts_.push_back(part.plan().start(node));
        }

        std::optional<Seconds> advance(ActionTarget target, Seconds elapsed) override {
            // The group ends with its last part, so the smallest rest counts: parts of 0.2 and 0.5
            // seconds in a frame of 0.6 leave 0.4 and 0.1, and 0.1 is handed on. Without parts the
            // whole frame is left over.
            Seconds leastLeft = elapsed;
            for (auto& part : parts_) {
                const auto left = part->advance(target, elapsed);
                if (target.stopped) return std::nullopt;
                if (!left) continue;
                leastLeft = std::min(leastLeft, *left);
                part.reset();
            }
            std::erase(parts_, nullptr);
            return parts_.empty() ? std::optional{leastLeft} : std::nullopt;
        }

    private:
        std::vector<std::unique_ptr<ActionRun>> parts_;
    };

    std::vector<Action> parts_;
};

}  // namespace

namespace act {

Action sequence(std::vector<Action> steps) {
    return makeAction<Sequence>(std::move(steps));
}

Action spawn(std::vector<Action> parts) {
    return makeAction<Spawn>(std::move(parts));
}

Action repeat(Action action, int times) {
    return makeAction<Repeat>(std::move(action), times);
}

Action forever(Action action) {
    return makeAction<Forever>(std::move(action));
}

Action steps(std::function<std::optional<Action>()> next) {
    return makeAction<Steps>(std::move(next));
}

}  // namespace act
}  // namespace engine
