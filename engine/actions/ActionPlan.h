#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Sums of frame times are not exact: whatever is this close to its end has ended.
inline constexpr Seconds kTimeTolerance{1e-6};
inline constexpr Seconds kEndless{std::numeric_limits<double>::infinity()};

/// The node that an action works on.
struct ActionTarget {
    Node& node;
    /// Any callback can stop the action. Nothing further of it may run then.
    const bool& stopped;
};

/// The state of one action on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;

    /// Once the action has ended, gives the part of `elapsed` that it did not need.
    virtual std::optional<Seconds> advance(ActionTarget target, Seconds elapsed) = 0;
};

/// What an Action describes. It outlives its runs.
class ActionPlan {
public:
    virtual ~ActionPlan() = default;

    virtual Seconds duration() const = 0;
    /// Calls no callback.
    virtual std::unique_ptr<ActionRun> start(Node& node) const = 0;
    /// Nothing when there is no progress to shape.
    virtual std::optional<Action> eased(Easing) const { return std::nullopt; }
};

template <class Plan, class... Args>
Action makeAction(Args&&... args) {
    return Action{std::make_shared<const Plan>(std::forward<Args>(args)...)};
}

}  // namespace engine
