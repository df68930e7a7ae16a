#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "src/Common/Prelude.h"

namespace valtoria {
namespace KoviNode {

Handle<Sprite> addSprite(Node& parent, std::string_view path = {}, Vec2 position = {}, Vec2 anchor = {});

}  // namespace KoviNode

namespace kovi {

float getDistance(Vec2 a, Vec2 b);
/// Whether `point` keeps at least `distance` from all the others.
bool checkDistance(Vec2 point, std::span<const Vec2> others, float distance);
Vec2 getMidPoint(Vec2 a, Vec2 b, float t = 0.5);

/// The world position of the local point ((fx - anchor x) * width, (fy - anchor y) * height).
Vec2 getGlobalPosWithPoint(const Node& node, float fx, float fy);
/// Whether the touch, in the node's own space, lies within the node's size times its scale.
bool containsPoint(const Touch& touch, const Node& node);
/// Moves the anchor, and the position with it, so that an unscaled node stays in place.
void changeAnchor(Node& node, std::optional<float> x, std::optional<float> y = {});

/// Gives the node and all below it one colour.
void tintNode(Node& node, Color color);
/// Of the node and all below it.
void stopAllActions(Node& node);
void zoomOnTouch(Node& node, TouchPhase phase, float zoom);
/// Writes a debug entry for each child.
void getChildrenName(const Node& node);

struct Passage {
    /// The shares of the first leg at which the fading in ends and the last stretch begins.
    float p1 = 0.2F;
    float p2 = 0.8F;
    Easing easeIn = {};
    Easing easeOut = {};
};

/// The steps by which a node appears at the first point, travels through the rest in `total`, vanishes and waits
/// `delay`.
std::vector<Action> getMoveActions(std::vector<Vec2> points, Seconds delay, Seconds total, const Passage& passage = {});

/// Shows `image` over the node through a window, `halfHeight` to each side of a radius, that circles for ever.
void patrolCircle(Node& node, Seconds period, float halfHeight, std::string_view image);

}  // namespace kovi
}  // namespace valtoria
