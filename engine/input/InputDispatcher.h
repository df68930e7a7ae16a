#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/Node.h"

namespace engine {

/// One touch listener or key listener of a node.
struct Listener {
    ListenerId id;
    std::optional<TouchListener> touch;
    std::function<void(Key)> key;
    bool removed = false;
};

/// Who receives typed text.
struct TextFocus {
    Handle<Node> node;
    std::function<void(std::string_view)> typed;
    Callback dismissed;
};

/// Hands touches, keys and text to the nodes. Listeners may change the tree in any way meanwhile.
class InputDispatcher {
public:
    /// The trees that hear input, top-most first. A null one is skipped.
    using Roots = std::span<Node* const>;

    ListenerId newListenerId() { return ListenerId{++lastListenerId_}; }

    void touch(Roots roots, TouchPhase phase, Vec2 position);
    /// Ends the touch that is under way, if any.
    void cancelTouch();
    /// Only the top-most tree that listens to keys hears it, so a sheet on the overlay keeps keys from the scene.
    void releaseKey(Roots roots, Key key);

    static std::vector<Handle<Node>> touchListeners(Roots roots);
    static Handle<Node> swallowerAt(Roots roots, Vec2 position);
    static bool touchReaches(Roots roots, const Node& node, Vec2 position);

    /// Dismisses whoever had the focus. A touch that begins outside the node dismisses it in turn.
    void focusText(TextFocus focus);
    void dismissText();
    /// Null as well while the node is not shown.
    const Node* textFocus() const;
    void typeText(std::string_view utf8);

private:
    struct Entry {
        Handle<Node> node;
        std::shared_ptr<const Listener> listener;

        /// Set in the entries collected for touches.
        const TouchListener* touchListener = nullptr;

        bool isLive() const { return !listener->removed && node && node->isRunning(); }
        const TouchListener& touch() const { return *touchListener; }
    };

    enum class Input : std::uint8_t { touches, keys };

    static std::vector<Entry> listeners(Roots roots, Input input);
    static void collect(Node& node, Input input, std::vector<Entry>& entries);

    void beginTouch(Roots roots, Vec2 position);
    void deliver(const std::vector<Entry>& claims, std::function<void(const Touch&)> TouchListener::*phase) const;

    std::vector<Entry> claims_;  ///< The listeners that accepted the touch under way.
    Touch touch_;
    TextFocus focus_;
    std::uint64_t lastListenerId_ = 0;
};

}  // namespace engine
