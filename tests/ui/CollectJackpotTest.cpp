/*
 * Tests a meter that fills as items are collected, with its pool of coins and its tip. It is built
 * on a bare stage from a small layout and blank pictures written by the fixture, and the tests
 * then read its labels and the height of its plate at chosen times.
 */
#include <gtest/gtest.h>

#include "src/UI/play/CollectJackpot.h"
#include "tests/support/Stage.h"

namespace valtoria {
namespace {

class CollectMeter : public testing::Test {
protected:
    CollectMeter() {
        stage.director.files().addSearchPath("res");
        stage.write("collectJackpot.csb", R"({"root": {"children": [
            {"name": "diceng", "size": [20, 200]}, {"name": "man", "position": [0, 30]}, {"name": "guang"},
            {"name": "shangceng", "size": [40, 200]}, {"name": "item", "position": [0, 240]},
            {"name": "collectValue", "type": "label", "scale": [0.5, 0.5]}, {"name": "itemNum", "type": "label"}]}})");
        stage.writePicture("man.png", {20, 200});
        stage.writePicture("tip.png", {190, 90});
        meter = create<CollectJackpot>(*theme, "", Vec2{50, 100}, "Collect 200 pearls");
        meter->show();
    }

    std::string text(std::string_view name) const { return meter->node->child<Label>(name)->string(); }
    // The plate starts at 30 and rises by 200 at a full meter, in proportion to the count: 50 of
    // 200 puts it at 30 + 50 = 80.
    float plateHeight() const { return meter->node->child("guang")->position().y; }

    Stage stage;
    Handle<Node> theme = stage.add();
    Handle<CollectJackpot> meter;
};

TEST_F(CollectMeter, AnImmediateCountOverridesOneUnderWay) {
    meter->setItemNum(250, 200);
    // A goal of zero has no proportion to show, so the call changes nothing. The count before it,
    // 250 of 200, is held at the full 200.
    meter->setItemNum(5, 0);
    EXPECT_EQ(text("itemNum"), "200/200");
    EXPECT_EQ(plateHeight(), 230);

    meter->setItemNum(150, 200, true);
    stage.run(0.1s);
    meter->setItemNum(0, 200);
    // Outlasts the animated change to 150, which would move the plate again if the immediate call
    // had not stopped it.
    stage.run(1s);
    EXPECT_EQ(text("itemNum"), "0/200");
    EXPECT_EQ(plateHeight(), 30);
}

TEST_F(CollectMeter, ThePoolCountsUpAndShrinksAtABillion) {
    // The second number is added while counting: 999,999,000 + 1000 reaches the billion, where the
    // label shrinks to nine tenths of its 0.5.
    meter->setCollectValue(999'999'000, 1000);
    stage.run(1s);
    EXPECT_EQ(text("collectValue"), "1,000,000,000");
    EXPECT_FLOAT_EQ(meter->node->child("collectValue")->scale().x, 0.45F);
    meter->setCollectValue(0);
    EXPECT_EQ(meter->node->child("collectValue")->scale().x, 0.5F);
}

TEST_F(CollectMeter, TheCountChangesAfterTheFlightAndTheFill) {
    meter->collectItem({400, 200}, {}, 50, 200);
    stage.run(1.2s);
    // At 1.2 seconds the count is still unwritten; it follows once the item has arrived and the
    // plate has risen.
    EXPECT_EQ(text("itemNum"), "");
    stage.run(0.3s);
    EXPECT_EQ(text("itemNum"), "50/200");
    EXPECT_EQ(plateHeight(), 80);
    // One child is left on the theme, so the flying item has been removed.
    EXPECT_EQ(theme->childCount(), 1U);
}

TEST_F(CollectMeter, ASecondTouchKeepsTheTipForLonger) {
    // A drag that merely ends on the meter is not a tap and opens no tip.
    stage.drag({300, 150}, {60, 150});
    EXPECT_FALSE(meter->find("tip"));

    stage.tap({60, 150});
    const auto tip = meter->find("tip");
    stage.run(2.5s);
    stage.tap({60, 150});
    // 4.4 seconds after the first tap but 1.9 after the second, the tip is still fully opaque. At
    // 3.1 seconds after the second it is gone, so the second tap restarted its time.
    stage.run(1.9s);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->opacity(), 255);
    stage.run(1.2s);
    EXPECT_FALSE(meter->find("tip"));
}

}  // namespace
}  // namespace valtoria
