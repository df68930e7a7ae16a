/*
 * Sends sprites along random curves, or moves one node, by queuing actions and returning at once
 * with the time until the last arrival. For each sprite bezier chooses a path, adds a random wait
 * to the running delay, and counts back from the arrival to time the end action and the target's
 * bump. Curves and waits draw on the director's random source, so a director must be current.
 */
#include "src/Common/Animate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Director.h"
#include "src/Common/NodeTools.h"

namespace valtoria::ANIMATE {
namespace {

/// A control point as seen from the start of a flight of kCurveSpan: its angle off the straight line and its distance.
struct Control {
    double angle;
    double length;
};

constexpr double kCurveSpan = 302.01490029467;
constexpr std::array<std::array<Control, 2>, 2> kCurves{{
    {{{-0.32984566595158, 228.03727765433}, {0.23561414529594, 201.09947787103}}},
    {{{-0.3369014494818, 176.51062290978}, {0.3064792571689, 225.85836269662}}},
}};
constexpr float kShortestCurvedFlight = 120;
constexpr Seconds kEndActionLead = 0.4s;
constexpr Seconds kBumpLead = 0.1s;

Action flightPath(Vec2 from, Vec2 to, Seconds duration) {
    const float distance = kovi::getDistance(from, to);
    if (distance < kShortestCurvedFlight) {
        return act::bezierTo(duration, kovi::getMidPoint(from, to, 0.3F), kovi::getMidPoint(from, to, 0.7F), to);
    }
    const double heading = std::atan2(to.y - from.y, to.x - from.x);
    const auto place = [&](Control control) {
        // Scales the curve with the flight and turns it to the flight's heading. For a distance of
        // 604.03, twice kCurveSpan, a control length of 228.04 becomes a radius of 456.07.
        const double radius = distance / kCurveSpan * control.length;
        return from + Vec2{radius * std::cos(heading + control.angle), radius * std::sin(heading + control.angle)};
    };
    const auto& [first, second] = director().random().pick(kCurves);
    return act::bezierTo(duration, place(first), place(second), to);
}

// The bounds are given in tenths: 4 and 7 stand for 0.4 and 0.7.
float randomTenths(int low, int high) {
    return static_cast<float>(director().random().between(low, high)) / 10;
}

// A flight shorter than the lead would give a negative wait: 0.1 s delay plus 0.2 s duration less
// 0.4 s is -0.1 s, which becomes 0.
Action waitFor(Seconds time) {
    return act::delay(std::max(time, Seconds{}));
}

}  // namespace

Seconds bezier(Node& parent, Vec2 from, Vec2 to, int count, Seconds duration, const Flight& flight) {
    // The lower bound of 1 avoids dividing by zero when there are no sprites. Five sprites in 1 s
    // get an interval of 0.2 s.
    const Seconds interval = flight.interval.value_or(duration / std::max(count, 1));
    const Action endAction = flight.endAction.value_or(act::scaleBy(0.2s, 1.2F));
    Seconds delay{};
    for (int i = 0; i < count; ++i) {
        auto sprite = parent.add(create<Sprite>(flight.image), from);
        sprite->setOpacity(0);
        sprite->setScale(randomTenths(4, 7) * flight.scale);
        const Action path = flightPath(from, to, duration);
        // The delay accumulates, so sprites start in order. With an interval of 0.2 s each start
        // follows the one before by 0.06 s to 0.2 s.
        delay += interval * randomTenths(3, 10);

        sprite->runAction(act::sequence({act::delay(delay), act::fadeIn(0s), path, act::removeSelf()}));
        // Runs beside the flight as a second action, because in the same sequence it could begin
        // only after the path had ended.
        sprite->runAction(act::sequence({waitFor(delay + duration - kEndActionLead), endAction}));
        if (!flight.target) continue;
        flight.target->runAction(
            act::sequence({waitFor(delay + duration - kBumpLead), act::scaleTo(0.05s, 1.2F), act::scaleTo(0.05s, 1)}));
    }
    return delay + duration;
}

Seconds moveAction(Node& node, Vec2 from, Vec2 to, Move move) {
    node.setPosition(from);
    node.setVisible(false);
    std::vector steps{act::delay(move.delay), move.showAction, act::moveTo(move.duration, to)};
    if (move.onDone) steps.push_back(act::call(std::move(move.onDone)));
    node.runAction(act::sequence(std::move(steps)));
    // Counts no time for showAction, so the result is exact only when that action is instant. It
    // must also make the node visible again.
    return move.delay + move.duration;
}

}  // namespace valtoria::ANIMATE
