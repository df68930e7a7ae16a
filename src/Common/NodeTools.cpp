#include "src/Common/NodeTools.h"

#include <algorithm>

#include "engine/scene/ClipNode.h"
#include "engine/scene/DrawNode.h"
#include "src/Utils/Log.h"

namespace valtoria {

Handle<Sprite> KoviNode::addSprite(Node& parent, std::string_view path, Vec2 position, Vec2 anchor) {
    auto sprite = parent.add(create<Sprite>(path), position);
    sprite->setAnchor(anchor);
    return sprite;
}

namespace kovi {

float getDistance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

bool checkDistance(Vec2 point, std::span<const Vec2> others, float distance) {
    return std::ranges::none_of(others, [&](Vec2 other) { return getDistance(point, other) < distance; });
}

Vec2 getMidPoint(Vec2 a, Vec2 b, float t) {
    return a * (1 - t) + b * t;
}

Vec2 getGlobalPosWithPoint(const Node& node, float fx, float fy) {
    const Size size = node.size();
    return node.toWorld({(fx - node.anchor().x) * size.width, (fy - node.anchor().y) * size.height});
}

bool containsPoint(const Touch& touch, const Node& node) {
    const Rect box{{}, {node.size().width * node.scale().x, node.size().height * node.scale().y}};
    return box.contains(node.toLocal(touch.position));
}

void changeAnchor(Node& node, std::optional<float> x, std::optional<float> y) {
    const Vec2 anchor{x.value_or(node.anchor().x), y.value_or(node.anchor().y)};
    const Vec2 shift = anchor - node.anchor();
    node.setAnchor(anchor);
    node.setPosition(node.position() + Vec2{shift.x * node.size().width, shift.y * node.size().height});
}

void tintNode(Node& node, Color color) {
    node.setColor(color);
    // Colours multiply down the tree, so a white child shows exactly its parent's.
    for (const auto& child : node.children()) tintNode(*child, kWhite);
}

void stopAllActions(Node& node) {
    node.stopAllActions();
    for (const auto& child : node.children()) stopAllActions(*child);
}

void zoomOnTouch(Node& node, TouchPhase phase, float zoom) {
    if (phase != TouchPhase::moved) node.setScale(phase == TouchPhase::began ? 1 + zoom : 1);
}

void getChildrenName(const Node& node) {
    for (const auto& child : node.children()) {
        log::d(child->name(), child->position().x, child->position().y, child->anchor().x, child->anchor().y);
    }
}

std::vector<Action> getMoveActions(std::vector<Vec2> points, Seconds delay, Seconds total, const Passage& passage) {
    if (points.empty()) return {};
    if (points.size() > 1) {
        points.insert(points.begin() + 1,
                      {getMidPoint(points[0], points[1], passage.p1), getMidPoint(points[0], points[1], passage.p2)});
    }
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += getDistance(points[i - 1], points[i]);

    std::vector actions{act::place(points.front()), act::show()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Seconds time = length > 0 ? total * getDistance(points[i - 1], points[i]) / length : Seconds{};
        Action leg = act::moveTo(time, points[i]);
        if (i == 1) leg = act::spawn({leg.eased(passage.easeIn), act::fadeIn(time)});
        if (i + 1 == points.size()) leg = act::spawn({leg.eased(passage.easeOut), act::fadeOut(time)});
        actions.push_back(leg);
    }
    actions.push_back(act::hide());
    if (delay > 0s) actions.push_back(act::delay(delay));
    return actions;
}

void patrolCircle(Node& node, Seconds period, float halfHeight, std::string_view image) {
    const float reach = node.size().width / 2;
    auto window = create<DrawNode>();
    window->drawPolygon({{0, -halfHeight}, {reach, -halfHeight}, {reach, halfHeight}, {0, halfHeight}}, kWhite);
    window->runAction(act::forever(act::rotateBy(period, 360)));

    auto clip = node.add(create<ClipNode>(), node.size().center());
    clip->setStencil(*window);
    clip->add(create<Sprite>(image));
}

}  // namespace kovi
}  // namespace valtoria
