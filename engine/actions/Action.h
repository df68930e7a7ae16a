#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace engine {

class Node;
class ActionPlan;

using Callback = std::function<void()>;

/// The description of something that a node does over time. It is an immutable value: copy it freely and run it on
/// any number of nodes. Time left over when one step ends goes to the next, so that a sequence takes the same time
/// at any frame rate.
class Action {
public:
    explicit Action(std::shared_ptr<const ActionPlan> plan);

    /// Infinite for an action that never ends or cannot know.
    Seconds duration() const;

    /// The same action with its progress shaped. On a sequence or spawn it shapes each part.
    Action eased(Easing easing) const;

    const ActionPlan& plan() const { return *plan_; }

private:
    std::shared_ptr<const ActionPlan> plan_;
};

namespace act {

Action moveTo(Seconds time, Vec2 position);
/// Adds up with other moves of the same node.
Action moveBy(Seconds time, Vec2 offset);
Action bezierTo(Seconds time, Vec2 control1, Vec2 control2, Vec2 end);
Action jumpTo(Seconds time, Vec2 position, float height, int jumps);
Action jumpBy(Seconds time, Vec2 offset, float height, int jumps);
Action scaleTo(Seconds time, float scale);
Action scaleTo(Seconds time, float scaleX, float scaleY);
Action scaleBy(Seconds time, float factor);
/// Takes the shorter way round.
Action rotateTo(Seconds time, float degrees);
Action rotateBy(Seconds time, float degrees);
/// Turns the node about its vertical axis like a card, from `from` degrees by `by` degrees.
Action orbit(Seconds time, float from, float by);
/// The same about an axis whose lean from the vertical goes from `tiltFrom` degrees by `tiltBy` degrees.
Action orbit(Seconds time, float from, float by, float tiltFrom, float tiltBy);
Action fadeTo(Seconds time, float opacity);
Action fadeIn(Seconds time);
Action fadeOut(Seconds time);
Action tintTo(Seconds time, Color color);
Action blink(Seconds time, int blinks);
/// For a ProgressBar.
Action progressTo(Seconds time, float percent);
/// For a Sprite: shows each picture for `frameTime`, the first at once; the last one stays.
Action animate(std::vector<std::string> pictures, Seconds frameTime);
/// Calls `apply` every frame with the progress, from 0 to exactly 1.
Action tween(Seconds time, std::function<void(Node&, float)> apply);

Action delay(Seconds time);
Action call(Callback callback);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// All at once; ends with the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
/// A pass that takes no time runs once a frame.
Action forever(Action action);
/// A sequence that is decided as it goes: asks `next` for a step whenever the last has ended, until it gives none.
Action steps(std::function<std::optional<Action>()> next);

}  // namespace act
}  // namespace engine
