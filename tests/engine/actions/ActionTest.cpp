/*
 * Runs actions on nodes of a stage whose clock moves only when a test steps it, and compares
 * positions, counts and order with exact values. Most tests count in frames of a sixtieth of a
 * second. They cover how time adds up over short steps, what easings and animations show on the
 * way, and what happens when a callback stops, replaces or moves the actions that are running it.
 */
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressBar.h"
#include "tests/support/Preloading.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Steps until the node has nothing left to do and returns the number of steps. The limit of 10'000
// ends the loop for an action that never finishes.
int framesUntilIdle(Stage& stage, const Node& node, int rate = 60) {
    int count = 0;
    for (; node.hasActions() && count < 10'000; ++count) stage.step(Seconds{1.0 / rate});
    return count;
}

TEST(Action, ShortStepsAddUpAtAnyFrameRate) {
    Stage stage;
    const Action step = act::moveBy(0.04s, {0, 4});
    // The count lives inside the function, and the same action runs at five rates. Each run
    // therefore needs its own copy that starts at 25; a shared one would be used up after the
    // first.
    const auto countedSteps = [step, left = 25]() mutable { return left-- > 0 ? std::optional{step} : std::nullopt; };
    // All four last 25 times 0.04 s, which is one second. The delay in the last one is shorter
    // than the move beside it and must not change the length.
    for (const Action& action : {act::repeat(step, 25), act::sequence(std::vector(25, step)), act::steps(countedSteps),
                                 act::repeat(act::spawn({step, act::delay(0.01s)}), 25)}) {
        // At 7 frames a second one step holds more than three moves, at 144 a move takes almost
        // six steps. What is left of a step has to carry over into the next move, or the total
        // would drift from one second.
        for (const int rate : {7, 24, 30, 60, 144}) {
            auto node = stage.add();
            node->runAction(action);
            EXPECT_EQ(framesUntilIdle(stage, *node, rate), rate);
            EXPECT_EQ(node->position(), Vec2(0, 100));
        }
    }
}

TEST(Action, AThirdOfASecondIsTwentyFramesWhereverItStarts) {
    Stage stage;
    auto first = stage.add();
    auto second = stage.add();
    // Gives the second node an action that is already running when the wait is added to it.
    second->every(1s, [] {});
    Seconds firedAt{};
    // A third of a second has no exact binary value. Both waits must still take 20 frames, the
    // second one from the moment the first fires, which makes 40.
    first->after(Seconds{1.0 / 3}, [&] { second->after(Seconds{1.0 / 3}, [&] { firedAt = stage.director.now(); }); });
    const Seconds start = stage.director.now();
    stage.run(1s);
    EXPECT_NEAR((firedAt - start) / frames(1), 40, 1e-6);
}

TEST(Action, RepeatingCallsKeepTheirBeatAndInstantOnesRunOnceAFrame) {
    Stage stage;
    int beats = 0, instants = 0;
    // A beat is one and a half frames long, so the calls fall after 2, 3, 5 and 6 frames; 10 s
    // hold 400 of them.
    stage.scene().every(0.025s, [&] { ++beats; });
    // An endless loop of something that takes no time would never return from a frame if it ran
    // more than once in each.
    stage.scene().runAction(act::forever(act::call([&] { ++instants; })));
    stage.run(10s);
    EXPECT_EQ(beats, 400);
    EXPECT_EQ(instants, 600);
}

TEST(Action, EveryEasingEndsExactlyOnTheTarget) {
    Stage stage;
    for (const Easing easing : {Easing{}, ease::in(3), ease::out(2), ease::inOut(2), ease::sineIn, ease::sineOut,
                                ease::sineInOut, ease::exponentialIn, ease::exponentialOut, ease::backIn, ease::backOut,
                                ease::backInOut, ease::bounceOut, ease::elasticOut}) {
        // Close to both ends the curve must be close to 0 and 1, so that nothing jumps at the
        // start or the finish.
        EXPECT_NEAR(easing(1e-5f), 0, 0.01);
        EXPECT_NEAR(easing(1 - 1e-5f), 1, 0.01);
        auto bar = stage.add<ProgressBar>();
        // Far from the target and not round, so that start plus difference would miss 0.1 and 0.3
        // by a rounding error. The comparison below is exact and needs the target itself.
        bar->setPosition({1234.5f, -0.7f});
        const Action all = act::spawn({act::bezierTo(0.3s, {9, 9}, {50, 7}, {0.1f, 0.3f}), act::scaleTo(0.2s, 0.7f),
                                       act::fadeTo(0.1s, 33), act::tintTo(0.1s, {1, 2, 3}), act::rotateTo(0.3s, 350),
                                       act::progressTo(0.3s, 41), act::blink(0.3s, 2)});
        bar->runAction(all.eased(easing));
        // The longest parts last 0.3 s, which is 18 frames; the shorter ones end earlier and keep
        // their values.
        EXPECT_EQ(framesUntilIdle(stage, *bar), 18);
        EXPECT_EQ(std::tuple(bar->position(), bar->scale(), bar->opacity(), bar->color(), bar->rotation(),
                             bar->percent(), bar->isVisible()),
                  std::tuple(Vec2(0.1f, 0.3f), Vec2(0.7f, 0.7f), 33, Color{1, 2, 3}, 350, 41, true));
    }
}

TEST(Action, HalfWayValues) {
    Stage stage;
    auto node = stage.add();
    node->runAction(act::moveBy(1s, {100, 0}).eased(ease::in(2)));
    node->runAction(act::jumpBy(1s, {10, 0}, 40, 1));
    node->runAction(act::rotateTo(1s, 340));
    node->runAction(act::orbit(1s, 10, 180));
    stage.step(0.5s);
    // Both moves add up: the eased one has done a quarter of 100, the jump half of 10, which gives
    // x = 30, and the jump is at its top of 40.
    EXPECT_EQ(node->position(), Vec2(30, 40));
    // From 0 to 340 the short way is 20 backwards; half of it is -10, read as 350.
    EXPECT_EQ(node->rotation(), 350);
    EXPECT_EQ(node->orbit(), 100);
    stage.step(0.5s);
    EXPECT_EQ(node->position(), Vec2(110, 0));
}

TEST(Action, AnimationShowsItsFirstPictureAtOnceAndKeepsTheLast) {
    Stage stage;
    for (const char* name : {"1.png", "2.png"}) stage.writePicture(name, {4, 4});
    auto sprite = stage.add<Sprite>();
    sprite->runAction(act::animate({"1.png", "2.png"}, frames(2)));
    std::vector<std::string> shown;
    // The picture is noted before each step, so the first entry is what shows before any time has
    // passed.
    for (int i = 0; i < 6; ++i, stage.step()) shown.push_back(sprite->picture());
    EXPECT_THAT(shown, ElementsAre("1.png", "1.png", "2.png", "2.png", "2.png", "2.png"));
    EXPECT_FALSE(sprite->hasActions());
}

TEST(Action, AnAnimationReadiesThePicturesToComeAndHoldsThemUntilItEnds) {
    valtoria::Preloading preloading;
    Stage stage{&preloading};
    std::vector<std::string> names;
    for (int i = 1; i <= 8; ++i) {
        names.push_back(fmt::format("{}.png", i));
        stage.writePicture(names.back(), {4, 4});
    }
    auto sprite = stage.add<Sprite>();
    sprite->runAction(act::animate(names, frames(10)));
    const auto textureOf = [&](int number) { return stage.director.textures().picture(names[number - 1]).texture; };
    // Weak pointers, so that the test itself does not keep the textures alive.
    const std::weak_ptr<Texture> next = textureOf(2);
    const std::weak_ptr<Texture> later = textureOf(5);
    // The decoders run on the real clock; the animation's does not move.
    for (int frame = 0; frame < 200 && !(next.lock()->isResident() && later.lock()->isResident()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A step of no length lets the stage take in finished pictures while the animation stays
        // at its first.
        stage.step(Seconds::zero());
    }
    EXPECT_EQ(sprite->picture(), "1.png");
    EXPECT_TRUE(next.lock()->isResident() && later.lock()->isResident());
    EXPECT_FALSE(textureOf(8)->isResident()) << "no more than a few ahead";

    // Nobody but the running animation needs these pictures, so they survive only if it holds
    // them.
    stage.director.textures().releaseUnused();
    stage.step(Seconds::zero());
    EXPECT_FALSE(next.expired() || later.expired());
    // Eight pictures of 10 frames make 80, and one more frame lets the animation end.
    stage.run(frames(81));
    EXPECT_FALSE(sprite->hasActions());
    stage.director.textures().releaseUnused();
    stage.step();
    EXPECT_TRUE(next.expired() && later.expired()) << "released as any picture once the run is over";
}

TEST(Action, NothingFurtherRunsOnceACallbackHasStoppedIt) {
    Stage stage;
    const std::function<void(Node&)> stoppers[] = {
        [](Node& node) { node.stopAllActions(); },
        [](Node& node) { node.removeFromParent(); },
        [](Node& node) { node.parent()->removeFromParent(); },
    };
    for (const auto& stop : stoppers) {
        int calls = 0;
        const Action count = act::call([&] { ++calls; });
        // The node gets a parent of its own, so that the third stopper can remove that parent
        // instead.
        auto node = stage.add()->add(create<Node>());
        // Only the first count may run. The second in the sequence, the one beside it, the further
        // rounds and the separate action below all come after the stop.
        const Action stopping = act::sequence({count, act::call([&] { stop(*node); }), count});
        node->runAction(act::forever(act::repeat(act::spawn({stopping, count}), 3)));
        node->runAction(count);
        stage.run(frames(3));
        EXPECT_EQ(calls, 1);
    }
}

TEST(Action, ACallbackMayReplaceItsNodesActionsAndUpdate) {
    Stage stage;
    auto node = stage.add();
    std::string heard;
    node->after(0s, [&] {
        // Stops the very action that is calling, then adds a hundred more so that the list has to
        // grow. The callback must stay alive until it returns, as it still uses what it captured.
        node->stopAllActions();
        for (int i = 0; i < 100; ++i) node->after(1h, [] {});
        node->after(0s, [&] { heard += "action "; });
    });
    // The word is long enough to live on the heap. The function replaces itself and then reads the
    // word, which fails if the replaced one is destroyed at once.
    node->setUpdate([&, word = std::string(40, 'x')](Seconds) {
        node->setUpdate([&](Seconds) { heard += "new "; });
        heard += word.substr(39) + " ";
    });
    stage.run(frames(2));
    EXPECT_EQ(heard, "x action new ");
}

TEST(Action, WaitsWhileItsNodeIsNotRunningAndSurvivesAMove) {
    Stage stage;
    const auto node = construct<Node>();
    node->runAction(act::moveBy(1s, {60, 0}));
    // The node is in no scene yet, so this second must not count. Half of the move then runs in
    // the scene, and 30 frames are left after the change of parent.
    stage.run(1s);
    stage.scene().addChild(*node);
    stage.run(0.5s);
    stage.add()->addChild(*node);
    EXPECT_EQ(framesUntilIdle(stage, *node), 30);
}

}  // namespace
}  // namespace engine
