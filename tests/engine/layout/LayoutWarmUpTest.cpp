/*
 * Checks that a LayoutWarmUp readies files ahead of their show, keeps them through a release of
 * unused pictures, and lets go once they have been shown. The usual course is prepare(), stepping
 * until the parse is done, a release that must spare what is held, a frame that shows it, and a
 * second release that must free it. Weak pointers watch the textures and parsed data, since a
 * strong one in the test would itself keep them alive. The last test covers how Files takes in
 * something that was made elsewhere.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Skeleton.h"
#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutWarmUp.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Pixels.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Steps until the warm-up has parsed what it was asked for; the parser runs on the real clock.
void awaitParse(Stage& stage, const LayoutWarmUp& warmUp) {
    // Waits for about a second at most, in 100 rounds of 10 ms, and then returns without a
    // failure. A test that depends on the outcome has to check isReady() itself.
    for (int frame = 0; frame < 100 && !warmUp.isReady(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stage.step();
    }
}

/// Draws what shows for a frame, by which the warm-up lets it go, and then removes it and releases unused pictures.
void showForAFrame(Stage& stage, const LayoutWarmUp& warmUp, Node& shown) {
    stage.step();
    // Holds only if the shown node used up everything the warm-up still had, so call this with
    // nothing else prepared.
    EXPECT_THAT(warmUp.held(), IsEmpty());
    // The node has to go before the release, as its own use of the pictures would keep them
    // loaded.
    shown.removeFromParent();
    stage.step();
    stage.director.textures().releaseUnused();
    stage.step();
}

TEST(LayoutWarmUp, HoldsWhatALayoutShowsUntilATreeIsBuiltFromItAndLeavesBadFilesToTheirShow) {
    Stage stage;
    stage.writePicture("a.png", {20, 10});
    stage.writePicture("b.png", {20, 10});
    stage.write("show.csb", R"({"root": {"children": [{"type": "sprite", "image": "a.png",
        "tracks": {"image": [[0, "a.png"], [20, "b.png"], [30, "#frame.png"]]}}]}})");
    stage.write("broken.csb", R"({"root": )");
    Files& files = stage.director.files();
    const auto warmUp = stage.add<LayoutWarmUp>();
    warmUp->prepare({"show.csb", "broken.csb", "missing.csb"});
    // A file that does not exist is dropped at once, while a broken one is found out only by
    // parsing and so stays listed until then.
    EXPECT_THAT(warmUp->held(), ElementsAre("show.csb", "broken.csb"));
    awaitParse(stage, *warmUp);
    ASSERT_TRUE(warmUp->isReady());
    EXPECT_THAT(warmUp->held(), ElementsAre("show.csb"));
    EXPECT_THAT(stage.director.missing(), IsEmpty()) << "what is of no use is reported where it shows";

    const std::weak_ptr<const LayoutData> parsed = files.load<LayoutData>("show.csb");
    // This picture appears only at frame 20 of the track, so it shows that the warm-up looks
    // through the keys and not just at the first image.
    const std::weak_ptr<Texture> later = stage.director.textures().picture("b.png").texture;
    stage.director.textures().releaseUnused();
    stage.step();
    EXPECT_FALSE(parsed.expired() || later.expired()) << "held through a release";

    const auto shown = stage.add<Layout>("show.csb");
    // The count is exact: another shared owner of the parsed data, in the engine or in this test,
    // changes it. The weak pointer above does not count.
    EXPECT_EQ(parsed.use_count(), 3) << "built from what was parsed elsewhere";
    showForAFrame(stage, *warmUp, *shown);
    EXPECT_TRUE(parsed.expired() && later.expired()) << "released as the tree's own pictures are";

    // Showing the broken file is what reports it. The missing one is never shown and so stays out
    // of the list.
    stage.add<Layout>("broken.csb");
    EXPECT_THAT(stage.director.missing(), ElementsAre("broken.csb"));
}

/// Readies the files, and gives what is made of the picture after a release of unused pictures.
std::weak_ptr<Texture> readyThroughARelease(Stage& stage, LayoutWarmUp& warmUp, const std::vector<std::string>& files,
                                            const std::string& picture) {
    warmUp.prepare(files);
    awaitParse(stage, warmUp);
    EXPECT_TRUE(warmUp.isReady());
    // The result of picture() is a temporary that dies with this statement, so from here on the
    // texture lives only through other owners.
    std::weak_ptr<Texture> made = stage.director.textures().picture(picture).texture;
    stage.director.textures().releaseUnused();
    stage.step();
    return made;
}

TEST(LayoutWarmUp, HoldsThePicturesOfALayoutsParticles) {
    Stage stage;
    writeSparks(stage);
    stage.write("show.csb", R"({"root": {"children": [{"type": "particles", "file": "sparks.plist"}]}})");
    const auto warmUp = stage.add<LayoutWarmUp>();
    // The layout names a particle file and only that file leads to the picture, so the warm-up has
    // to follow both steps.
    EXPECT_FALSE(readyThroughARelease(stage, *warmUp, {"show.csb"}, "spark.png").expired());
}

TEST(LayoutWarmUp, HoldsThePicturesThatASkeletonsAtlasNamesUntilTheSkeletonIsBuilt) {
    Stage stage;
    stage.writePicture("arrow_tip.png", {20, 10});
    stage.write("arrow.json", R"({"root": {"children": [{"type": "sprite", "image": "tip"}]}})");
    stage.write("arrow.atlas", R"({"tip": "arrow_tip.png"})");
    const auto warmUp = stage.add<LayoutWarmUp>();
    // Only arrow.json is asked for. Its image "tip" is no file, and the picture behind it can be
    // found only through the atlas of the same base name.
    const auto picture = readyThroughARelease(stage, *warmUp, {"arrow.json"}, "arrow_tip.png");
    EXPECT_FALSE(picture.expired());

    showForAFrame(stage, *warmUp, *stage.add<Skeleton>("arrow.json", "arrow.atlas"));
    EXPECT_TRUE(picture.expired()) << "released as the skeleton's own pictures are";
    // The name "tip" must not be reported as a missing picture either.
    EXPECT_THAT(stage.director.missing(), IsEmpty());
}

TEST(LayoutWarmUp, HoldsAPictureThatCodeShowsByNameUntilItIsDrawn) {
    Stage stage;
    stage.writePicture("plain.png", {20, 10});
    const auto warmUp = stage.add<LayoutWarmUp>();
    // A missing file among those asked for must not keep the warm-up from becoming ready, and it
    // is not listed as held.
    const auto picture = readyThroughARelease(stage, *warmUp, {"plain.png", "missing.png"}, "plain.png");
    EXPECT_FALSE(picture.expired());
    EXPECT_THAT(warmUp->held(), ElementsAre("plain.png"));

    showForAFrame(stage, *warmUp, *stage.add<Sprite>("plain.png"));
    EXPECT_TRUE(picture.expired()) << "released as any picture";
    EXPECT_THAT(stage.director.missing(), IsEmpty());
}

TEST(LayoutWarmUp, HoldsTheFontsAndParticleFilesThatCodeShowsByNameUntilTheirShowTakesThem) {
    struct Case {
        std::string file;
        std::string picture;
        // A plain function pointer is enough, as the lambdas below capture nothing. They spell out
        // their return type because add() gives a handle to the derived node.
        Handle<Node> (*show)(Stage&);
    };
    for (const auto& [file, picture, show] : std::vector<Case>{
             {"blocks.fnt", "blocks.png",
              [](Stage& stage) -> Handle<Node> { return stage.add<Label>("blocks.fnt", "AB", 20); }},
             {"sparks.plist", "spark.png",
              [](Stage& stage) -> Handle<Node> { return stage.add<ParticleSystem>("sparks.plist"); }},
         }) {
        // Each case gets a stage of its own, so nothing loaded for the font can keep the particle
        // picture alive or the other way round.
        Stage stage;
        writeFonts(stage);
        writeSparks(stage);
        const auto warmUp = stage.add<LayoutWarmUp>();
        const auto made = readyThroughARelease(stage, *warmUp, {file}, picture);
        ASSERT_FALSE(made.expired()) << file;
        // The picture is held through what was made of the file, so only the file is listed.
        EXPECT_THAT(warmUp->held(), ElementsAre(file)) << "what is made of the file holds the picture as well";

        showForAFrame(stage, *warmUp, *show(stage));
        EXPECT_TRUE(made.expired()) << file << ": released as any picture";
    }
}

TEST(LayoutWarmUp, AskingAgainKeepsWhatIsStillWantedAndDropsTheRest) {
    Stage stage;
    stage.write("first.csb", R"({"root": {}})");
    stage.write("second.csb", R"({"root": {}})");
    const auto warmUp = stage.add<LayoutWarmUp>();
    // A file that is named twice is held and listed once, at its first place.
    warmUp->prepare({"first.csb", "second.csb", "first.csb"});
    EXPECT_THAT(warmUp->held(), ElementsAre("first.csb", "second.csb"));
    awaitParse(stage, *warmUp);
    const std::weak_ptr<const LayoutData> first = stage.director.files().load<LayoutData>("first.csb");
    const std::weak_ptr<const LayoutData> second = stage.director.files().load<LayoutData>("second.csb");
    // A new request replaces the old one: first.csb is no longer wanted and goes with the next
    // release, while second.csb stays without being parsed again.
    warmUp->prepare({"second.csb"});
    stage.director.textures().releaseUnused();
    stage.step();
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(second.expired());
    EXPECT_THAT(warmUp->held(), ElementsAre("second.csb"));
    warmUp->removeFromParent();
    stage.step();
    stage.director.textures().releaseUnused();
    stage.step();
    EXPECT_TRUE(second.expired()) << "nothing is held once the warm-up is gone";
}

TEST(Files, AThingMadeElsewhereIsTakenOnlyForTheFileAsItWasFound) {
    Stage stage;
    stage.write("a.csb", R"({"root": {}})");
    Files& files = stage.director.files();
    // Makes an empty LayoutData, whose root name differs from the one in the changed file, so a
    // load tells which of the two it got.
    const auto made = [] { return std::make_shared<LayoutData>(); };

    const auto source = files.source("a.csb");
    ASSERT_TRUE(source);
    stage.write("a.csb", R"({"root": {"name": "changed"}})");
    // The source was taken before the file changed, so what was made from it is out of date and
    // has to be turned down.
    files.adopt(*source, made());
    EXPECT_EQ(files.load<LayoutData>("a.csb")->root.name, "changed") << "a changed file is read anew";

    const auto loaded = files.load<LayoutData>("a.csb");
    // The source is current this time, but nodes may already share the loaded object, so it is not
    // swapped for another.
    files.adopt(*files.source("a.csb"), made());
    EXPECT_EQ(files.load<LayoutData>("a.csb"), loaded) << "what is loaded stays";

    // Once the loaded object is released, the same kind of offer is accepted, and load() hands out
    // that very object.
    files.release("a.csb");
    const auto taken = made();
    files.adopt(*files.source("a.csb"), taken);
    EXPECT_EQ(files.load<LayoutData>("a.csb"), taken);
    EXPECT_FALSE(files.source("missing.csb"));
}

}  // namespace
}  // namespace engine
