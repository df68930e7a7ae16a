/*
 * Puts particle systems and a grid on a stage and judges them by the pixels they leave. The
 * fixture is itself the stage and writes sparks.plist before a test starts.
 */
#include "engine/effects/GridNode.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/Pixels.h"

namespace engine {
namespace {

struct Effects : testing::Test, Stage {
    Effects() { writeSparks(*this); }

    Handle<ParticleSystem> addSparks() { return scene().add(create<ParticleSystem>("sparks.plist"), {100, 100}); }
};

TEST_F(Effects, StoppedParticlesLiveOnAndARestartBeginsAfresh) {
    const auto sparks = addSparks();
    run(0.3s);
    sparks->stop();
    run(0.5s);
    EXPECT_FALSE(sparks->isEmitting());
    // These edges fit sparks 10 wide that fly right from x = 100 at 100 a second. After 0.8 s the
    // oldest is centred at 180 and ends at 185; the last, born at 0.3 s, is at 150 and begins at
    // 145.
    EXPECT_NEAR(boxOf(*this, kRed).left, 145, 2);
    EXPECT_NEAR(boxOf(*this, kRed).right, 185, 2);

    sparks->restart();
    run(0.2s);
    // Afresh means that no old spark is left: 0.2 s after the restart the farthest ends at 100 +
    // 20 + 5.
    EXPECT_NEAR(boxOf(*this, kRed).right, 125, 2);
    EXPECT_EQ(random.next(), Random{1}.next()) << "the game's random numbers are untouched";
}

TEST_F(Effects, ParticlesStayBehindAMovingEmitter) {
    addSparks()->runAction(act::moveBy(0.2s, {0, 200}));
    for (int frame = 0; frame < 12; ++frame) {
        director.draw();
        step();
    }
    // The first sparks were born at y = 100 and must still be there when the emitter has reached y
    // = 300. Those born up there have had no time to get to x = 120.
    EXPECT_THAT(colorAt({120, 100}), LooksLike(kRed));
    EXPECT_THAT(colorAt({120, 300}), LooksLike(kBlack));
}

TEST_F(Effects, ASystemRemovesItselfAfterItsLastParticleWithoutBeingDrawn) {
    // The text where a number belongs makes the file unusable, and a system without particles is
    // due for removal right away.
    write("bad.plist", plist("<key>maxParticles</key><string>many</string>"));
    const auto sparks = addSparks();
    const auto bad = add<ParticleSystem>("bad.plist");
    for (const auto& system : {sparks, bad}) system->setAutoRemove(true);
    // The last spark dies between 1.9 and 2.1 s. Nothing is drawn in between, so ageing must not
    // depend on drawing.
    run(1.9s);
    EXPECT_TRUE(sparks);
    EXPECT_FALSE(bad);
    run(0.2s);
    EXPECT_FALSE(sparks);
    EXPECT_THAT(director.missing(), testing::ElementsAre("bad.plist"));
}

TEST_F(Effects, AShakeStaysInItsRangeAndEndsAtRest) {
    const auto grid = add<GridNode>();
    grid->add(create<ColorLayer>(kRed, Size{100, 100}), {100, 100});
    const PixelBox atRest = boxOf(*this, kRed);
    grid->runAction(act::shake(0.2s, 10));
    std::set<int> offsets;
    // Eight frames stay within the 12 that the shake lasts. The set keeps distinct offsets, and
    // more than three of them prove that it moves.
    for (int frame = 0; frame < 8; ++frame) {
        step();
        offsets.insert(boxOf(*this, kRed).left - atRest.left);
    }
    EXPECT_GT(offsets.size(), 3);
    EXPECT_THAT(offsets, testing::Each(testing::AllOf(testing::Ge(-10), testing::Le(10))));
    run(0.2s);
    EXPECT_EQ(boxOf(*this, kRed), atRest);
}

}  // namespace
}  // namespace engine
