/*
 * Checks the node tree and the scene stack by what a caller can observe: handles that turn empty,
 * callbacks, pixels and coordinates. A Stage supplies the scene and the director. A test changes
 * the tree or asks for a scene and then lets a frame pass, because freeing a node and switching
 * scenes both wait for it. Hooked puts test code into a node's enter, exit and destruction, while
 * LoggedScene writes its calls into a string whose order is compared.
 */
#include <gmock/gmock.h>

#include "engine/scene/ColorLayer.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Hooked : Node {
    ~Hooked() override { destroyed(); }
    void onEnter() override { entered(); }
    void onExit() override { exited(); }

    Callback entered = [] {}, exited = [] {}, destroyed = [] {};
};

// The scene keeps the log's address, so the string has to outlive it. The covered mark is read at
// the moment of the call, which tells a scene with another pushed over it from one that leaves for
// good.
struct LoggedScene : SceneNode {
    void ctor(std::string name, std::string& log) {
        setName(std::move(name));
        log_ = &log;
    }
    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }
    void onTransitionFinish() override { note("ready"); }
    void note(const std::string& what) { *log_ += name() + (isCovered() ? ":covered-" : ":") + what + " "; }

    std::string* log_ = nullptr;
};

TEST(Node, LivesToTheEndOfTheFrameUnlessItHasAParent) {
    Stage stage;
    auto unused = create<Node>();
    auto removed = stage.add();
    auto kept = stage.add();
    auto releasedByDestructor = stage.add();
    auto inner = removed->add(create<Hooked>());
    // Runs inside endFrame(), when the removed parent takes its child with it. The handle to the
    // parent must be empty by then, and a node released from here must still go in the same frame.
    inner->destroyed = [&] {
        EXPECT_FALSE(removed);
        releasedByDestructor->removeFromParent();
    };
    removed->removeFromParent();
    EXPECT_TRUE(unused && removed && inner);
    stage.director.endFrame();
    EXPECT_FALSE(unused || removed || inner || releasedByDestructor);
    EXPECT_TRUE(kept);
}

TEST(Node, TheTreeMayChangeWhileItEntersAndExits) {
    Stage stage;
    auto root = create<Node>();
    auto first = root->add(create<Hooked>());
    auto victim = root->add(create<Hooked>());
    auto late = create<Hooked>();
    int lateEnters = 0, exits = 0;
    victim->entered = [] { ADD_FAILURE() << "entered after its removal"; };
    late->entered = [&] { ++lateEnters; };
    late->exited = [&] { ++exits; };
    // victim stands after first, so it is taken out before its turn to enter. late joins during
    // the same pass and has to enter exactly once.
    first->entered = [&] {
        victim->removeFromParent();
        root->add(late);
    };
    // Asks again for the removal already under way. The two exits expected are one of first and
    // one of late.
    first->exited = [&] {
        ++exits;
        root->removeAllChildren();
        root->removeFromParent();
    };
    stage.scene().add(root);
    EXPECT_EQ(lateEnters, 1);
    root->removeFromParent();
    EXPECT_EQ(exits, 2);
    stage.step();
    EXPECT_EQ(stage.scene().childCount(), 0u);
    EXPECT_FALSE(root || first || late);
}

TEST(Node, DrawsByZOrderThenByArrival) {
    Stage stage;
    const Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    auto parent = stage.add<ColorLayer>(red);
    auto behind = parent->add(create<ColorLayer>(green), -1);
    EXPECT_EQ(stage.colorAt({5, 5}), red);
    parent->add(create<ColorLayer>(blue));
    EXPECT_EQ(stage.colorAt({5, 5}), blue);
    // Green arrived before blue, yet shows above it once both have order 0: setting the order
    // counts as a new arrival.
    behind->setZOrder(0);
    EXPECT_EQ(stage.colorAt({5, 5}), green);
}

TEST(Node, TurnsClockwiseAboutItsAnchor) {
    Stage stage;
    auto holder = stage.add();
    holder->setScale(2);
    auto node = holder->add(create<Node>(), {100, 100});
    node->setSize({40, 10});
    node->setAnchor(anchor::left);
    node->setRotation(90);
    // The anchor is the middle of the left edge, (0, 5). The point lies 40 to its right, which a
    // clockwise quarter turn makes 40 below: (100, 60) in the holder, doubled to (200, 120).
    EXPECT_LT((node->toWorld({40, 5}) - Vec2{200, 120}).length(), 1e-3);
    EXPECT_LT((node->toLocal({200, 120}) - Vec2{40, 5}).length(), 1e-3);
    EXPECT_LT((node->bounds().origin - Vec2{95, 60}).length(), 1e-3);
    EXPECT_TRUE(node->hits({205, 130}));
    // Halved, this is (115, 100), which lies in the box before the turn but outside it after, when
    // it spans 95 to 105 across.
    EXPECT_FALSE(node->hits({230, 200}));
    // A scale of 0 has no inverse, so no point can be brought back into the node and the answer
    // has to be a miss.
    holder->setScale(0);
    EXPECT_FALSE(node->hits({0, 0}));
}

TEST(Node, AMissingChildIsReportedOnceAndStoodInFor) {
    Stage stage;
    stage.add()->setName("panel");
    auto blank = stage.scene().child<ColorLayer>("panel/shade");
    stage.step();
    EXPECT_EQ(stage.scene().child<ColorLayer>("panel/shade"), blank);
    EXPECT_THAT(stage.director.missing(), ElementsAre(HasSubstr("panel/shade")));
}

TEST(Scenes, CoveringDiffersFromLeaving) {
    std::string log;
    Stage stage;
    const auto switched = [&] {
        stage.step();
        return std::exchange(log, {});
    };
    auto a = create<LoggedScene>("a", log);
    stage.director.replaceScene(*create<LoggedScene>("skipped", log));
    // Of two requests before one frame the later wins, and the skipped scene neither enters nor
    // exits.
    stage.director.replaceScene(*a);
    EXPECT_EQ(log, "");
    EXPECT_EQ(switched(), "a:enter a:ready ");

    int ticks = 0;
    a->every(frames(1), [&] { ++ticks; });
    stage.director.pushScene(*create<LoggedScene>("b", log));
    EXPECT_EQ(switched(), "a:covered-exit b:enter b:ready ");
    EXPECT_EQ(ticks, 0);
    stage.director.popScene();
    EXPECT_EQ(switched(), "b:exit a:covered-enter a:ready ");
    EXPECT_EQ(ticks, 1);

    stage.director.pushScene(*create<LoggedScene>("c", log));
    switched();
    stage.director.replaceAllScenes(*create<LoggedScene>("d", log));
    // a had its covered exit when c was pushed. It exits a second time, now without the mark,
    // because it leaves for good.
    EXPECT_EQ(switched(), "c:exit a:exit d:enter d:ready ");
    EXPECT_FALSE(a);
    stage.director.shutDown();
    EXPECT_EQ(log, "d:exit ");
}

/// Whose pictures are still on their way to the renderer.
struct UnreadyScene : LoggedScene {
    bool isReadyToShow() override { return isReady; }

    bool isReady = false;
};

TEST(Scenes, ANewSceneThatIsNotReadyToShowWaitsAFewFramesAtMostWhileTheOneShownGoesOn) {
    std::string log;
    Stage stage;
    const auto a = create<LoggedScene>("a", log);
    stage.director.replaceScene(*a);
    stage.step();
    int ticks = 0;
    a->every(frames(1), [&] { ++ticks; });
    log.clear();

    const auto b = create<UnreadyScene>("b", log);
    stage.director.replaceScene(*b);
    stage.run(frames(2));
    EXPECT_EQ(log, "");
    EXPECT_EQ(stage.director.runningScene().get(), a.get());
    EXPECT_EQ(ticks, 2);
    b->isReady = true;
    stage.step();
    EXPECT_EQ(std::exchange(log, {}), "a:exit b:enter b:ready ");

    const auto never = create<UnreadyScene>("never", log);
    stage.director.replaceScene(*never);
    int waited = 0;
    // The cap of 60 steps ends the loop even if the scene does not appear.
    for (; waited < 60 && stage.director.runningScene().get() != never.get(); ++waited) stage.step();
    EXPECT_THAT(waited, testing::AllOf(testing::Ge(6), testing::Le(8))) << "a tenth of a second";

    // Nor does one that was shown before wait as it comes back from under another.
    stage.director.pushScene(*create<LoggedScene>("c", log));
    stage.step();
    log.clear();
    stage.director.popScene();
    stage.step();
    EXPECT_EQ(log, "c:exit never:covered-enter never:ready ");
}

TEST(Scenes, MayBeAskedForWhileOneEntersOrExits) {
    std::string log;
    Stage stage;
    auto redirecting = create<LoggedScene>("b", log);
    redirecting->add(create<Hooked>())->entered = [&] { stage.director.replaceScene(*create<LoggedScene>("c", log)); };
    // This hook replaces the pending a before it enters, so a leaves no trace in the log. The
    // request for c made during b's entry waits until b has had its ready call.
    stage.add<Hooked>()->exited = [&] { stage.director.replaceScene(*redirecting); };
    stage.director.replaceScene(*create<LoggedScene>("a", log));
    stage.run(frames(2));
    EXPECT_EQ(log, "b:enter b:ready b:exit c:enter c:ready ");
}

}  // namespace
}  // namespace engine
