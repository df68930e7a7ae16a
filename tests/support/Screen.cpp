/*
 * Answers what a player would see in the live scene graph and where a tap would land. Queries go
 * through visitShown, which walks the running scene and then the director's overlay, skips
 * invisible subtrees and keeps the nodes that match a path. Tap queries then put a node through
 * obstacleTo, whose reason ends up in the Failure. No state is kept, so an answer holds only until
 * the scene changes.
 */
#include "tests/support/Screen.h"

#include <cxxabi.h>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "tests/support/Failure.h"

namespace valtoria {
namespace {

// Parents come before their children, which gives the drawing order that callers rely on when they
// take the last match as the top-most. An invisible node hides its whole subtree.
void walk(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.isVisible()) return;
    visit(node);
    for (const auto& child : node.children()) walk(*child, visit);
}

/// Takes the last name off a path.
std::string_view popName(std::string_view& path) {
    const auto slash = path.rfind('/');
    const auto name = slash == path.npos ? path : path.substr(slash + 1);
    path = path.substr(0, slash == path.npos ? 0 : slash);
    return name;
}

// Matches from the last name backwards. The last name must be the node's own, but the earlier ones
// may skip ancestors: "tuo/yes" fits a "yes" whose parent is unnamed and whose grandparent is
// "tuo".
bool isAt(const Node& node, std::string_view path) {
    if (path.empty()) return true;
    if (node.name() != popName(path)) return false;
    auto ancestor = node.parent();
    while (!path.empty()) {
        const auto name = popName(path);
        while (ancestor && ancestor->name() != name) ancestor = ancestor->parent();
        if (!ancestor) return false;
        // Steps past the match, so that one ancestor cannot stand for two names: "a/a/x" needs two
        // nodes named "a" above the "x".
        ancestor = ancestor->parent();
    }
    return true;
}

bool isWithin(const Node& node, const Node& root) {
    return &node == &root || (node.parent() && isWithin(*node.parent(), root));
}

std::string nameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence the release through std::free. It is null
    // on failure, and then the mangled name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string full = name ? name.get() : type.name();
    return full.substr(full.rfind(':') + 1);
}

std::string nameOf(const Node& node) {
    return nameOf(typeid(node)) + (node.name().empty() ? "" : " \"" + node.name() + "\"");
}

std::string_view pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->picture();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->picture();
    return {};
}

Vec2 middleOf(const Node& node) {
    return node.toWorld(node.size().center());
}

/// Why a tap on the node's middle would miss it; nothing when it would not.
std::optional<std::string> obstacleTo(const Node& node) {
    const Vec2 point = middleOf(node);
    if (!node.isShown()) return "it is not shown";
    if (!Rect{{}, kDesignSize}.contains(point)) return "it is off the screen";

    const auto* control = dynamic_cast<const Control*>(&node);
    if (control && !control->takesTouches()) return "it is disabled";
    if (control && !node.hits(point)) return "it is clipped away or has no size";
    if (director().touchReaches(node, point)) return std::nullopt;

    // A node that is no control may have its touches handled by a node around or inside it.
    const auto cover = director().swallowerAt(point);
    // A point that nothing swallows, or that a relative swallows, counts as tappable here. A
    // control gets no such leniency, as it must receive the touch itself.
    if (!control && (!cover || isWithin(node, *cover) || isWithin(*cover, node))) return std::nullopt;
    return cover ? "it is covered by " + nameOf(*cover) : "it does not listen";
}

void describeTree(const Node& node, int depth, std::string& lines) {
    if (!node.isVisible()) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    const std::string_view content = label ? std::string_view(label->string()) : pictureOf(node);
    // A plain, unnamed Node without content gets no line and adds no depth, so its children are
    // listed at its own level.
    const bool telling = !content.empty() || !node.name().empty() || typeid(node) != typeid(Node);
    if (telling) lines += fmt::format("{:{}}{} {}\n", "", 2 * depth, nameOf(node), content);
    for (const auto& child : node.children()) describeTree(*child, depth + (telling ? 1 : 0), lines);
}

}  // namespace

void Screen::visitShown(std::string_view path, const std::function<void(Node&)>& visit) const {
    const std::function<void(Node&)> visitMatch = [&](Node& node) {
        if (isAt(node, path)) visit(node);
    };
    // The overlay is walked last, so find, which takes the last match, prefers a sheet over the
    // scene beneath it.
    if (const auto scene = director().runningScene()) walk(*scene, visitMatch);
    walk(director().overlay(), visitMatch);
}

std::vector<std::string> Screen::texts() const {
    std::vector<std::string> found;
    for (const auto& label : all<Label>()) found.push_back(label->string());
    return found;
}

bool Screen::showsText(std::string_view part) const {
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::string Screen::text(std::string_view path) const {
    std::string joined;
    walk(get(path), [&](Node& node) {
        if (const auto* label = dynamic_cast<Label*>(&node)) joined += label->string();
    });
    return joined;
}

bool Screen::showsPicture(std::string_view ending) const {
    return std::ranges::any_of(all(), [&](const auto& node) { return pictureOf(*node).ends_with(ending); });
}

bool Screen::canTap(const Node& node) const {
    return !obstacleTo(node);
}

bool Screen::canTap(std::string_view path) const {
    return static_cast<bool>(findTappable(path));
}

Handle<Node> Screen::findTappable(std::string_view path) const {
    const auto candidates = all(path);
    // Searches from the back, the top-most first. A covered node is passed over for a lower one at
    // the same path that can be tapped.
    const auto found =
        std::find_if(candidates.rbegin(), candidates.rend(), [&](const auto& node) { return canTap(*node); });
    return found == candidates.rend() ? Handle<Node>{} : *found;
}

Vec2 Screen::aimAt(std::string_view path) const {
    const auto node = findTappable(path);
    // With nothing tappable, get either throws because nothing is shown at the path or gives the
    // top-most node, whose obstacle the other overload then reports.
    return aimAt(node ? *node : get(path));
}

Vec2 Screen::aimAt(const Node& node) const {
    if (const auto obstacle = obstacleTo(node))
        throw Failure(fmt::format("cannot tap {}: {}", nameOf(node), *obstacle));
    return middleOf(node);
}

std::string Screen::describe() const {
    std::string lines;
    if (const auto scene = director().runningScene()) describeTree(*scene, 0, lines);
    describeTree(director().overlay(), 0, lines);
    return lines;
}

std::string Screen::summary() const {
    const auto scene = director().runningScene();
    if (!scene) return "no scene runs";
    std::set<std::string> kinds;
    std::set<std::string> tappable;
    for (const auto& node : all()) {
        const Node& shown = *node;
        // In the Itanium ABI the mangled name of a class in namespace valtoria begins with N, the
        // length 8 and the name, so this leaves out the engine's own classes.
        if (std::string_view(typeid(shown).name()).starts_with("N8valtoria")) kinds.insert(nameOf(typeid(shown)));
        if (node.as<Control>() && canTap(*node)) tappable.insert(node->name());
    }
    return fmt::format("on screen: {}; can be tapped: {}", fmt::join(kinds, " "), fmt::join(tappable, " "));
}

void Screen::throwNotShown(std::string_view path, const std::type_info& type) const {
    throw Failure(fmt::format("no {} \"{}\" is shown ({})", nameOf(type), path, summary()));
}

}  // namespace valtoria
