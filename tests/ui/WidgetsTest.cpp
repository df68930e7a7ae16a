/*
 * Checks small building blocks by their numbers: flights, paths, anchor steps, progress bars,
 * rolling digits, a marquee and a sprite that loads its picture late. Each test adds nodes to the
 * scene, advances by a chosen time and compares positions with values worked out by hand. Many
 * stop a frame or two beside a boundary, so that rounding in the clock does not decide the result.
 */
#include <fstream>

#include "native/OfflinePlatform.h"
#include "src/Common/Animate.h"
#include "src/Common/Display.h"
#include "src/Common/NodeTools.h"
#include "src/UI/common/LazySprite.h"
#include "src/UI/common/RollingLabel.h"
#include "src/UI/common/RoundProgress.h"
#include "src/UI/common/Slider.h"
#include "tests/ui/DialogTest.h"

namespace valtoria {
namespace {

using Widgets = DialogTest;

TEST_F(Widgets, FlightsEndOnTheirTargetInEveryDirection) {
    const Vec2 from{400, 225};
    // Straight up, far back, very near and no distance at all; the last would upset any
    // calculation that divides by the length.
    for (const Vec2 to : {Vec2{400, 440}, Vec2{30, 20}, Vec2{420, 230}, from}) {
        const auto sky = addToScene(create<Node>());
        const auto purse = addToScene(create<Node>());
        // The returned time tells when the last piece lands. Two frames before it that piece is
        // within 25 of the target; two frames after it the pieces are gone and the purse is back
        // at its own scale.
        const Seconds time = ANIMATE::bezier(*sky, from, to, 5, 1s, {.target = purse});
        game.advance(time - 2_frames);
        ASSERT_GE(sky->childCount(), 1U);
        EXPECT_LT(kovi::getDistance(sky->children().back()->position(), to), 25);
        game.advance(4_frames);
        EXPECT_EQ(sky->childCount(), 0U);
        EXPECT_EQ(purse->scale().x, 1);
    }
    EXPECT_EQ(ANIMATE::bezier(*kovi::scene(), from, {}, 0, 1s), 1s);
}

TEST_F(Widgets, APassageTakesItsTimeEvenWithoutLength) {
    const auto traveller = addToScene(create<Node>());
    traveller->runAction(act::sequence(kovi::getMoveActions({{0, 0}, {100, 0}, {100, 100}}, 0s, 2s)));
    game.advance(1.5s);
    // The path is 200 long and takes 2 s, so 1.5 s covers 150: the first 100 to the corner and 50
    // upwards.
    EXPECT_NEAR(traveller->position().y, 50, 2);
    game.advance(0.6s);
    EXPECT_FALSE(traveller->isVisible());
    // Two equal points leave no way to travel, and of the two times the first, 1 s, remains.
    EXPECT_EQ(act::sequence(kovi::getMoveActions({{5, 5}, {5, 5}}, 1s, 2s)).duration(), 1s);
}

TEST_F(Widgets, TheAnchorRisesInEqualSteps) {
    const auto node = addToScene(create<Node>());
    Display::actionAnchorYTo(*node, 0.48F, 1s, 24);
    game.advance(31_frames);
    // 0.48 in 24 steps is 0.02 each, one every 2.5 frames. Frame 30 brings the twelfth, 0.24, and
    // one more frame is allowed for rounding.
    EXPECT_NEAR(node->anchor().y, 0.24, 1e-4);
    Display::actionAnchorYTo(*node, 1, 0s, 24);
    game.advance(1s);
    // The amounts are added, not aimed at: the second call starts while the first still runs, and
    // 0.48 + 1 gives 1.48.
    EXPECT_NEAR(node->anchor().y, 1.48, 1e-4);
}

TEST_F(Widgets, TheRightCapRidesOnTheFill) {
    const auto cap = create<Node>();
    cap->setSize({10, 10});
    const auto bar = addToScene(create<RoundProgress>(Widget::newProgress("vip/jindutiao.png", 0.5F), cap));
    // Beyond 100 the bar runs backwards, showing 200 less what was asked, so 150 gives 50. The cap
    // then stands at 10 + 545 * 0.5 * 0.5 = 146.25.
    for (const auto& [asked, shown] : {std::pair{100.F, 100.F}, {150.F, 50.F}, {200.F, 0.F}}) {
        bar->setPercent(asked);
        game.advance(0.6s);
        EXPECT_EQ(bar->getPercent(), shown);
        EXPECT_NEAR(bar->right->position().x, 10 + 545 * 0.5 * shown / 100, 0.01);
    }
}

TEST_F(Widgets, TheOdometerBorrowsAndShowsExactlyItsDigits) {
    const auto label = addToScene(create<RollingLabel>(10, 1000, 0.5F, 30.F), kDesignCenter);
    const auto expectShown = [&](Coins number, int digits) {
        EXPECT_EQ(label->number(), number);
        EXPECT_EQ(label->digitCount(), digits);
        // The sign stands left of the digits, and the row is centred with 30 for each place: three
        // digits and the sign give -60.
        EXPECT_EQ(label->child("$")->position().x, -15 * (digits + 1));
    };
    label->roll(0.1s, 1);
    expectShown(999, 3);
    game.advance(0.3s);
    EXPECT_EQ(label->findByTag(1)->position().y - label->child("$")->position().y, 220) << "the 9 above the 0";

    label->setNumber(12'000);
    expectShown(12'000, 5);
    label->setNumber(1);
    // Taking 2 from 1 would go below zero, so the roll is refused and the number stays. Below, the
    // first roll reaches 0 and the second is refused likewise.
    label->roll(0.1s, 2);
    expectShown(1, 1);
    label->roll(0.1s, 1);
    label->roll(0.1s, 1);
    expectShown(0, 1);
}

TEST_F(Widgets, AMarqueeComesBackTenTimesFaster) {
    const auto text = create<Node>();
    text->setSize({180, 20});
    addToScene(create<Slider>(text, 120.F, 1.0));
    game.advance(1s);
    EXPECT_NEAR(text->position().x, -80, 0.1);
    game.advance(0.1s);
    // The text went 100 to the left in the first second and is back after a tenth of one.
    EXPECT_NEAR(text->position().x, 20, 0.1);
}

TEST_F(Widgets, ALazySpriteShowsOnlyThePictureItStillWants) {
    // The path is relative, so the test has to run in the folder that holds res.
    std::ifstream file("res/close.png", std::ios::binary);
    const std::string picture{std::istreambuf_iterator<char>(file), {}};
    auto& fetcher = game.platform().fetcher();
    for (const char* name : {"slow.png", "quick.png", "orphan.png"}) fetcher.serve(name, picture);
    fetcher.delay("slow.png", 1s);

    const auto sprite = addToScene(create<LazySprite>("slow.png", Size{50, 50}, "loading.png"));
    // The handle is dropped at once, so this picture arrives when its sprite is gone, which must
    // do no harm.
    create<LazySprite>("orphan.png");
    EXPECT_EQ(sprite->picture(), "loading.png");
    // Asked for while slow.png is still under way. By 2 s both have arrived, and the late one must
    // not replace the picture now wanted.
    sprite->setUrl("quick.png");
    game.advance(2s);
    EXPECT_EQ(sprite->picture(), "quick.png");
    EXPECT_NEAR(sprite->bounds().size.width, 50, 0.01);
    // The earlier download was kept, so a new sprite shows it at once, without the delay.
    EXPECT_EQ(create<LazySprite>("slow.png")->picture(), "slow.png");
}

}  // namespace
}  // namespace valtoria
