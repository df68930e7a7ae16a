#pragma once

#include <gmock/gmock.h>

#include "src/UI/common/Scene.h"
#include "tests/support/Game.h"

namespace valtoria {

/// A logged-in game on an empty scene, and a callback that counts its calls.
class DialogTest : public testing::Test {
protected:
    DialogTest() { game.enterEmptyScene(); }

    template <class T>
    Handle<T> addToScene(Handle<T> node, Vec2 position = {}) {
        return kovi::scene()->layer().add(node, position);
    }

    /// Whether a tap at `point` gets through to the screen under the dialogs.
    bool tapReachesScreen(Vec2 point = {20, 20}) {
        bool reached = false;
        const auto floor = addToScene(create<Node>());
        floor->setZOrder(-1);
        floor->addTouchListener({.ended = [&](const Touch&) { reached = true; }});
        game.tapAt(point);
        floor->removeFromParent();
        return reached;
    }

    Game game;
    int calls = 0;
    const Callback count = [this] { ++calls; };
};

}  // namespace valtoria
