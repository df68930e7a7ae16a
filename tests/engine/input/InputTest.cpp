/*
 * Checks who hears a touch or a key, and in what order. Nodes made by listening() append their
 * letter to one shared string, or '!' when their touch is cancelled, so what the string holds
 * after the director is driven is the record of the dispatch. The last test asks the director
 * where a touch would go and expects the string to stay empty.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Control.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Input : testing::Test {
    Handle<Node> listening(Node& parent, char name, int z, bool swallows) {
        auto node = parent.add(create<Node>(), z);
        node->addTouchListener({.ended = [this, name](const Touch&) { heard += name; },
                                .cancelled = [this](const Touch&) { heard += '!'; },
                                .swallows = swallows});
        node->addKeyListener([this, name](Key) { heard += name; });
        return node;
    }

    std::string heard;
    Stage stage;
};

TEST_F(Input, GoesTopMostFirstUntilSwallowed) {
    listening(stage.scene(), 'e', 0, true);
    auto parent = listening(stage.scene(), 'c', 0, false);
    // With a z of -1, d lies behind its own parent: it hears after c, and its swallow keeps the
    // tap from e.
    listening(*parent, 'd', -1, true);
    listening(*parent, 'b', 0, false);
    // Hidden nodes take no touch but do hear keys, so x is missing from the tap and leads the last
    // key.
    listening(stage.scene(), 'x', 1, true)->setVisible(false);
    auto sheet = listening(stage.director.overlay(), 'a', 0, false);
    stage.tap({1, 1});
    EXPECT_EQ(std::exchange(heard, {}), "abcd");
    stage.director.releaseKey(Key::back);
    EXPECT_EQ(std::exchange(heard, {}), "a");
    // While the sheet is on the overlay, a key stops there. Without it the key reaches the whole
    // scene, as swallowing holds back touches and not keys.
    sheet->removeFromParent();
    stage.director.releaseKey(Key::back);
    EXPECT_EQ(heard, "xbcde");
}

TEST_F(Input, WhatIsRemovedDuringADispatchHearsNoMore) {
    auto node = listening(stage.scene(), 'n', 0, false);
    const ListenerId id = stage.scene().addKeyListener([&](Key) { heard += 'l'; });
    stage.add()->addKeyListener([&](Key) {
        node->removeFromParent();
        stage.scene().removeListener(id);
    });
    stage.director.touch(TouchPhase::began, {1, 1});
    stage.director.releaseKey(Key::back);
    stage.step();
    // The removed node held this touch, yet hears neither its end nor a cancel.
    stage.director.touch(TouchPhase::ended, {1, 1});
    EXPECT_EQ(heard, "");
}

TEST_F(Input, ASceneSwitchCancelsTheTouch) {
    listening(stage.scene(), 'a', 0, true);
    stage.director.touch(TouchPhase::began, {1, 1});
    auto next = create<SceneNode>();
    listening(*next, 'b', 0, true);
    stage.director.pushScene(*next);
    stage.step();
    // The new scene's node must stay silent, as it never heard this touch begin.
    stage.director.touch(TouchPhase::ended, {1, 1});
    EXPECT_EQ(heard, "!");
}

TEST_F(Input, TellsWhereATouchWouldGo) {
    auto blocker = listening(stage.scene(), 'b', 0, true);
    Handle<Node> control = stage.add<Control>();
    control->setSize({10, 10});
    EXPECT_THAT(stage.director.touchListeners(), ElementsAre(control, blocker));
    EXPECT_EQ(stage.director.swallowerAt({5, 5}), control);
    EXPECT_EQ(stage.director.swallowerAt({50, 5}), blocker);
    EXPECT_FALSE(stage.director.touchReaches(*blocker, {5, 5}));
    control.as<Control>()->setEnabled(false);
    EXPECT_TRUE(stage.director.touchReaches(*blocker, {5, 5}));
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace engine
