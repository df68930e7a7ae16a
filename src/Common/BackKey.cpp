/*
 * Lets one back key press reach a single listener by keeping the time of the last accepted press
 * in a singleton of the run.
 */
#include "src/Common/BackKey.h"

#include "src/App.h"

namespace valtoria::kovi {
namespace {

/// When a listener last took the back key.
struct LastBackPress {
    Seconds time{0};
};

bool acceptPress(Seconds debounce) {
    Seconds& last = app().instance<LastBackPress>().time;
    if (director().now() - last <= debounce) return false;
    last = director().now();
    return true;
}

}  // namespace

ListenerId addKeyboardEvent(Node& node, Callback fn, bool removeAfter, Seconds debounce) {
    // The id is known only after addKeyListener returns, so the listener reads it later through
    // this shared pointer.
    const auto id = std::make_shared<ListenerId>();
    *id = node.addKeyListener([&node, id, fn = std::move(fn), removeAfter, debounce](Key key) {
        // acceptPress comes before the test of fn, so that an empty fn still uses up the press.
        if (key != Key::back || !acceptPress(debounce) || !fn) return;
        if (removeAfter) node.removeListener(*id);
        fn();
    });
    return *id;
}

void removeKeyboardEvent(Node& node, ListenerId listener) {
    node.removeListener(listener);
}

}  // namespace valtoria::kovi
