/*
 * Hands touches, keys and typed text to the listeners of the scene's nodes. The start of a touch
 * settles who takes part: listeners are asked from front to back, and those that accept become its
 * claims. Later phases go to the claims alone, without searching the scene again. Handlers may
 * change the scene or start another touch, so lists are copied or emptied before any of them runs,
 * and liveness is tested just before a call.
 */
#include "engine/input/InputDispatcher.h"

namespace engine {
namespace {

bool covers(const TouchListener& listener, Vec2 position) {
    return !listener.covers || listener.covers(position);
}

// Predicts without calling `began`, which could have effects. A listener with `began` but no
// `covers` may still decline, so it is not counted.
bool isKnownToSwallow(const TouchListener& listener, Vec2 position) {
    return listener.swallows && (listener.covers ? listener.covers(position) : !listener.began);
}

}  // namespace

void InputDispatcher::touch(Roots roots, TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::began) return beginTouch(roots, position);
    // After a move from 10 to 15, `previous` is 10 and `position` 15.
    touch_.previous = std::exchange(touch_.position, position);
    if (phase == TouchPhase::moved) {
        deliver(std::vector{claims_}, &TouchListener::moved);
    } else if (phase == TouchPhase::ended) {
        // The claims are emptied first, so a handler that cancels or begins a touch does not have
        // these delivered twice.
        deliver(std::exchange(claims_, {}), &TouchListener::ended);
    } else {
        cancelTouch();
    }
}

void InputDispatcher::cancelTouch() {
    deliver(std::exchange(claims_, {}), &TouchListener::cancelled);
}

void InputDispatcher::beginTouch(Roots roots, Vec2 position) {
    cancelTouch();
    // Done before the listeners are collected, so that they reflect whatever the dismissal
    // changed.
    if (const Node* field = textFocus(); field && !field->hits(position)) dismissText();
    touch_ = {position, position, position};
    for (const Entry& entry : listeners(roots, Input::touches)) {
        const TouchListener& listener = entry.touch();
        // Tested for each entry in turn, because a `began` called earlier in this loop may have
        // removed or hidden the node.
        if (!entry.isLive() || !entry.node->isShown() || !covers(listener, position)) continue;
        // A listener that declines does not stop the touch, even if it swallows.
        if (listener.began && !listener.began(touch_)) continue;
        claims_.push_back(entry);
        if (listener.swallows) break;
    }
}

void InputDispatcher::deliver(const std::vector<Entry>& claims,
                              std::function<void(const Touch&)> TouchListener::*phase) const {
    for (const Entry& claim : claims) {
        const auto& handler = claim.touch().*phase;
        if (handler && claim.isLive()) handler(touch_);
    }
}

void InputDispatcher::releaseKey(Roots roots, Key key) {
    std::vector<Entry> entries;
    for (Node* root : roots) {
        // The first root with any key listener gets the key alone; the roots after it are not
        // searched.
        if (root && entries.empty()) collect(*root, Input::keys, entries);
    }
    for (const Entry& entry : entries) {
        if (entry.isLive()) entry.listener->key(key);
    }
}

std::vector<Handle<Node>> InputDispatcher::touchListeners(Roots roots) {
    std::vector<Handle<Node>> nodes;
    for (const Entry& entry : listeners(roots, Input::touches)) {
        // One node's listeners stand next to each other in the list, so comparing with the last
        // node is enough to name each once.
        if (nodes.empty() || nodes.back() != entry.node) nodes.push_back(entry.node);
    }
    return nodes;
}

Handle<Node> InputDispatcher::swallowerAt(Roots roots, Vec2 position) {
    for (const Entry& entry : listeners(roots, Input::touches)) {
        if (isKnownToSwallow(entry.touch(), position)) return entry.node;
    }
    return {};
}

bool InputDispatcher::touchReaches(Roots roots, const Node& node, Vec2 position) {
    for (const Entry& entry : listeners(roots, Input::touches)) {
        // Tested before swallowing, so a node that swallows the touch itself still counts as
        // reached.
        if (entry.node.get() == &node && covers(entry.touch(), position)) return true;
        if (isKnownToSwallow(entry.touch(), position)) break;
    }
    return false;
}

void InputDispatcher::focusText(TextFocus focus) {
    dismissText();
    focus_ = std::move(focus);
}

void InputDispatcher::dismissText() {
    // The focus is cleared before the callback, which may therefore set a new one without losing
    // it.
    const TextFocus former = std::exchange(focus_, {});
    if (former.node && former.node->isRunning()) former.dismissed();
}

const Node* InputDispatcher::textFocus() const {
    return focus_.node && focus_.node->isShown() ? focus_.node.get() : nullptr;
}

void InputDispatcher::typeText(std::string_view utf8) {
    if (textFocus()) focus_.typed(utf8);
}

std::vector<InputDispatcher::Entry> InputDispatcher::listeners(Roots roots, Input input) {
    std::vector<Entry> entries;
    for (Node* root : roots) {
        if (root) collect(*root, input, entries);
    }
    return entries;
}

/// In the reverse of the drawing order; of one node's listeners the latest comes first.
void InputDispatcher::collect(Node& node, Input input, std::vector<Entry>& entries) {
    // Hiding a node shuts its whole subtree off from touches, but not from keys.
    if (input == Input::touches && !node.visible_) return;
    auto child = node.children_.rbegin();
    // Relies on the children being sorted by `z_`. With children at -1, 0 and 2 the order is 2, 0,
    // the node itself, then -1.
    for (; child != node.children_.rend() && (*child)->z_ >= 0; ++child) collect(**child, input, entries);
    for (auto listener = node.listeners_.rbegin(); listener != node.listeners_.rend(); ++listener) {
        const Listener& heard = **listener;
        if (input == Input::keys && heard.key) entries.push_back({&node, *listener});
        if (input == Input::touches && heard.touch) entries.push_back({&node, *listener, &*heard.touch});
    }
    for (; child != node.children_.rend(); ++child) collect(**child, input, entries);
}

}  // namespace engine
