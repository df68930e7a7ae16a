/*
 * Builds trees from small layout files and checks how their timelines pose nodes and fire events.
 * The fixture's file moves a coin one unit per frame, so the coin's x tells which frame was last
 * shown, and logged() gathers event names and range ends in one string. Time passes only through
 * the stage's steps, which makes frame counts exact. Later tests cover damaged and replaced files,
 * and a skeleton that plays the same data with pictures renamed by an atlas.
 */
#include <gmock/gmock.h>

#include "engine/effects/Skeleton.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ProgressBar.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Layouts : testing::Test {
    Layouts() {
        stage.writePicture("a.png", {20, 10});
        stage.writePicture("b.png", {20, 10});
        // The events are listed out of frame order on purpose, and "beyond" lies one frame past
        // the ranges that end at 20. Opacity has its first key at 10 and its last at 30, which
        // leaves frames before and after its track to test.
        stage.write("moving.csb", R"({
            "root": {"children": [{"name": "coin", "type": "sprite", "image": "a.png", "position": [7, 7],
                "size": [5, 5], "tracks": {
                "position": [[0, [0, 0]], [100, [100, 0]]],
                "opacity": [[10, 0, "in"], [20, 200, "hold"], [30, 255]],
                "image": [[0, "a.png"], [20, "b.png"]]}}]},
            "events": [[20, "last"], [10, "first"], [15, "middle"], [21, "beyond"]],
            "animations": {"pop": {"from": 20, "to": 50}}})");
        layout = stage.add<Layout>("moving.csb");
        coin = layout->child<Sprite>("coin");
    }

    // The callbacks are attached after play() or loop() has returned, so an event on the first
    // frame of a range is heard only because it fires in a later step.
    Handle<Timeline> logged(Handle<Timeline> timeline) {
        timeline->onEvent([this](const std::string& name) { heard += name + " "; });
        timeline->onLastFrame([this] { heard += "end "; });
        return timeline;
    }

    std::string heard;
    Stage stage;
    Handle<Layout> layout;
    Handle<Sprite> coin;
};

TEST_F(Layouts, BuildTheTypesOfTheFile) {
    stage.write("all.csb", R"({"root": {"children": [
        {"name": "list", "type": "scroll", "size": [100, 100], "inner": [100, 300], "children": [
            {"name": "ok", "type": "button", "normal": "a.png", "position": [50, 250]}]},
        {"name": "book", "type": "pages", "size": [80, 50], "children": [{}, {"name": "second"}]},
        {"name": "bar", "tag": 4, "z": -1, "type": "progress", "image": "a.png", "percent": 30},
        {"type": "clip", "position": [200, 200], "size": [50, 50], "children": [
            {"type": "color", "size": [100, 100], "fill": [0, 255, 0, 255]}]}]}})");
    auto all = stage.add<Layout>("all.csb");
    // A scroll view starts at the top of its content: 300 of content in a view of 100 is shifted
    // down by 200, so a button at 250 stands at 50.
    EXPECT_EQ(all->child<Button>("list/ok")->worldPosition(), Vec2(50, 50));
    // Pages stand side by side, so the second begins one page width, 80, to the right.
    EXPECT_EQ(all->child("book/second")->position().x, 80);
    EXPECT_EQ(all->findByTag<ProgressBar>(4)->percent(), 30);
    EXPECT_EQ(all->children().front()->name(), "bar");
    // The clip spans 200 to 250 on both axes, while the layer in it reaches 300. Thus 240 shows
    // green and 260 is cut away.
    EXPECT_EQ(stage.colorAt({240, 240}), (Color{0, 255, 0}));
    EXPECT_EQ(stage.colorAt({260, 240}), kBlack);
    EXPECT_THAT(stage.director.missing(), IsEmpty());
}

TEST_F(Layouts, PoseOnlyWhatHasATrack) {
    EXPECT_EQ(coin->position(), Vec2(7, 7));
    coin->setRotation(45);
    // Frame 0 lies before the first opacity key and takes that key's value. Frame 15 is halfway
    // from 0 to 200, where easing in gives 0.5 * 0.5 * 200 = 50. "hold" keeps 200 up to frame 29,
    // and after the last key 255 stays.
    for (const auto& [frame, opacity, picture] :
         {std::tuple{0, 0, "a.png"}, {15, 50, "a.png"}, {20, 200, "b.png"}, {29, 200, "b.png"}, {99, 255, "b.png"}}) {
        layout->showFrame(frame);
        EXPECT_FLOAT_EQ(coin->position().x, frame);
        EXPECT_EQ(coin->opacity(), opacity);
        EXPECT_EQ(coin->picture(), picture);
    }
    // Rotation has no track, so the value set by hand survives. The size from the file also
    // outlives the change of picture, though the pictures are 20 by 10.
    EXPECT_EQ(coin->rotation(), 45);
    EXPECT_EQ(coin->size(), Size(5, 5));
}

TEST_F(Layouts, PlayARangeWithItsEventsOnTime) {
    // At half speed the ten frames from 10 to 20 take twenty steps. After nineteen the timeline is
    // at 19.5, just short of "last".
    auto timeline = logged(layout->play({10, 20}, 0.5));
    // play() poses the first frame at once, before any step.
    EXPECT_FLOAT_EQ(coin->position().x, 10);
    stage.run(frames(19));
    EXPECT_EQ(heard, "first middle ");
    stage.step();
    EXPECT_EQ(heard, "first middle last end ");
    EXPECT_EQ(coin->picture(), "b.png");
    EXPECT_FALSE(timeline);
}

TEST_F(Layouts, ALoopSkipsNoEventInALongFrame) {
    auto timeline = logged(layout->loop({10, 20}));
    // One step of 23 frames covers the ten-frame range twice and three frames more, so it ends at
    // 13. Each wrap fires the events of frame 20, the end of the pass and then those of frame 10.
    stage.step(frames(23));
    EXPECT_EQ(heard, "first middle last end first middle last end first ");
    EXPECT_EQ(timeline->currentFrame(), 13);
}

TEST_F(Layouts, AnEventMayPauseItsTimelineOrRemoveItsLayout) {
    auto timeline = logged(layout->play({11, 30}));
    // This handler takes the place of the one from logged(); otherwise each name would be heard
    // twice.
    timeline->onEvent([&](const std::string& name) {
        heard += name + " ";
        name == "middle" ? timeline->pause() : layout->removeFromParent();
    });
    // The pause takes hold inside the long step: the timeline stays at 15, drops the rest of that
    // second and ignores the next one.
    stage.step(1s);
    stage.step(1s);
    EXPECT_FLOAT_EQ(coin->position().x, 15);
    timeline->resume();
    stage.step(1s);
    // Removing the layout from within "last" ends its timeline on the spot, so neither "beyond"
    // nor the end of the range is heard.
    EXPECT_EQ(heard, "middle last ");
    EXPECT_FALSE(layout || timeline);
}

TEST_F(Layouts, TheLatestTimelineHasTheLastWord) {
    // This timeline starts during the step, after the loop, and so decides the coin's place
    // although both drive the same track.
    stage.scene().after(0s, [&] { layout->play({60, 70}); });
    layout->loop({0, 50});
    stage.step();
    EXPECT_FLOAT_EQ(coin->position().x, 60);
    stage.run(frames(10));
    EXPECT_FLOAT_EQ(coin->position().x, 70);
    coin->removeFromParent();
    stage.run(frames(2));
    // The loop goes on without the node it used to move.
    EXPECT_TRUE(layout->hasActions());
}

TEST_F(Layouts, ACorruptFileIsReportedAndItsTimelinesStillTakeTheirTime) {
    // This is well-formed JSON, 5000 levels deep, so it is the depth alone that has to be refused
    // and reported.
    std::string deep = R"({"root": )";
    for (int i = 0; i < 5000; ++i) deep += R"({"children": [)";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    const std::string files[] = {"",
                                 "[1]",
                                 R"({"root": {"type": "teapot"}})",
                                 R"({"root": {"position": [1]}})",
                                 R"({"root": {"tag": 1e30}})",
                                 R"({"root": {"children": 3}})",
                                 R"({"root": {"tracks": {"rotation": [[5, 0], [1, 0]]}}})",
                                 deep + "}"};
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const std::string name = "bad" + std::to_string(i) + ".csb";
        stage.write(name, files[i]);
        // Code that waits for a timeline must not hang or finish early because of a bad file: a
        // range of two frames still lives for one step and is gone after the second.
        auto timeline = stage.add<Layout>(name)->play({0, 2});
        EXPECT_THAT(stage.director.missing(), Contains(HasSubstr(name)));
        stage.step();
        EXPECT_TRUE(timeline);
        stage.step();
        EXPECT_FALSE(timeline);
    }
}

TEST_F(Layouts, AReplacedFileShowsInNewTreesOnly) {
    stage.write("moving.csb", R"({"root": {"name": "new"}})");
    EXPECT_EQ(stage.add<Layout>("moving.csb")->name(), "new");
    // The older tree keeps the data it was built from, so its tracks still work after the file has
    // changed under it.
    layout->showFrame(40);
    EXPECT_FLOAT_EQ(coin->position().x, 40);
}

TEST_F(Layouts, ASkeletonCompletesEachPassOfItsCurrentAnimation) {
    stage.write("moving.atlas", R"({"b.png": "a.png"})");
    auto skeleton = stage.add<Skeleton>("moving.csb", "moving.atlas");
    int completions = 0;
    skeleton->onComplete([&] { ++completions; });
    skeleton->setAnimation(0, "pop", true);
    // Setting the animation again replaces the running one. If both ran on, completions would be
    // counted twice.
    skeleton->setAnimation(0, "pop", true);
    skeleton->setTimeScale(2);
    stage.run(1s);
    // "pop" is 30 frames long and takes 15 steps at double speed, which makes four passes in a
    // second of 60 steps.
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(skeleton->child<Sprite>("coin")->picture(), "a.png");

    skeleton->setAnimation(0, "unknown", true);
    stage.run(1s);
    // An unknown animation completes once, even when asked to loop, so that whoever waits for it
    // goes on.
    EXPECT_EQ(completions, 5);
    EXPECT_THAT(stage.director.missing(), ElementsAre(HasSubstr("unknown")));
}

}  // namespace
}  // namespace engine
