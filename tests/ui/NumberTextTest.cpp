/*
 * Checks how amounts and times become text, and how a label counts up to a new amount. The first
 * tests compare pure functions with fixed strings. The roll tests run a Label on a Stage and
 * record each value through the roll's formatter, so they see the steps as well as the end.
 * Starting another update on the same label replaces the roll in progress.
 */
#include <gmock/gmock.h>

#include "src/Common/LabelRoll.h"
#include "src/Common/TimeText.h"
#include "tests/support/Stage.h"

namespace valtoria {
namespace {

using testing::ElementsAre;

TEST(NumberText, IsGroupedOrShortened) {
    // The unit is chosen before rounding, so 999'999 gives "1000K" and not "1M". Shortened numbers
    // have at most two decimals without trailing zeros, B is the largest unit here, and a sign
    // does not change the unit.
    const std::tuple<Coins, const char*, const char*> cases[] = {
        {0, "0", "0"},
        {100, "100", "100"},
        {999, "999", "999"},
        {1000, "1,000", "1K"},
        {1999, "1,999", "2K"},
        {999'999, "999,999", "1000K"},
        {1'234'567, "1,234,567", "1.23M"},
        {1'500'000'000'000, "1,500,000,000,000", "1500B"},
        {100'000'000'000'001, "100,000,000,000,001", "100000B"},
        {-123, "-123", "-123"},
        {-1500, "-1,500", "-1.5K"},
    };
    for (const auto& [amount, full, shortened] : cases) {
        EXPECT_EQ(FONTS::format(amount, true), full);
        EXPECT_EQ(FONTS::format(amount), shortened);
    }
    EXPECT_EQ(FONTS::format(1000, false, true), "1.00K");
    EXPECT_EQ(FONTS::format2(2'500'000).number, "2.5");
    EXPECT_EQ(FONTS::format2(2'500'000).suffix, "M");
    EXPECT_EQ(COIN_PARSER(4.99), "$4.99");
    // A sum of doubles can be off in its last digits; the text must still end after two decimals,
    // though 1234.5678 keeps its four.
    EXPECT_EQ(COIN_PARSER(49.99 * 2 + 0.01), "$99.99");
    EXPECT_EQ(COIN_PARSER(1234.5678), "$1,234.5678");
}

TEST(NumberText, TimesHaveUnboundedHours) {
    EXPECT_EQ(kovi::parseTime(100h + 3min + 9.9s), "100:03:09");
    // The flag drops the hours: 61 min 5 s is 1 h 1 min 5 s, and "01:05" remains. Fractions of a
    // second are cut, and negative times count as zero.
    EXPECT_EQ(kovi::parseTime(61min + 5s, true), "01:05");
    EXPECT_EQ(kovi::parseTime(-3s), "00:00:00");
}

class LabelRoll : public testing::Test {
protected:
    /// Every value that a roll from 1000 shows, less that start.
    std::vector<Coins> increments(Coins delta, LABEL::Roll roll = {}) {
        std::vector<Coins> shown;
        // Writes into the local `shown` by reference, so the roll must end within the 3 s below,
        // before the function returns.
        roll.formatter = [&](Coins value) { return std::to_string(shown.emplace_back(value - 1000)); };
        LABEL::update(*label, 1000, delta, roll);
        stage.run(3s);
        return shown;
    }

    Stage stage;
    Handle<Label> label = stage.add<Label>();
};

TEST_F(LabelRoll, ClimbsEachLeadingUnitAndThenTheRemainder) {
    EXPECT_THAT(increments(0), ElementsAre(0));
    EXPECT_THAT(increments(1), ElementsAre(1));
    EXPECT_THAT(increments(10), ElementsAre(1, 2, 3, 5, 8, 10));
    // 24 is two tens and 4. Each ten climbs by 1, 2, 3, 5, 8, 10 from where the last ended, then
    // the rest goes 21, 22, 23, 24. An empty list of steps jumps straight to the end.
    EXPECT_THAT(increments(24), ElementsAre(1, 2, 3, 5, 8, 10, 11, 12, 13, 15, 18, 20, 21, 22, 23, 24));
    EXPECT_THAT(increments(7, {.duration = 1s, .steps = std::vector<Coins>{}}), ElementsAre(7));
}

TEST_F(LabelRoll, ATimedRollTakesWholeFramesForEachValue) {
    EXPECT_THAT(increments(100, {.duration = 1s}), ElementsAre(1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 100));
    LABEL::update(*label, 0, 100, {.duration = 1s});
    // Eleven values share 60 frames, which is 5.45 each and is rounded up to 6. So 89, the tenth,
    // stands from frame 60 to 65, and 100 comes at frame 66, a little after the second asked for.
    stage.run(65_frames);
    EXPECT_EQ(label->string(), "89");
    stage.step();
    EXPECT_EQ(label->string(), "100");
}

TEST_F(LabelRoll, SettingAValueEndsARunningRoll) {
    LABEL::update(*label, 0, 1'000'000);
    stage.step();
    LABEL::update(*label, 42, 0);
    stage.run(1s);
    EXPECT_EQ(label->string(), "42");
}

}  // namespace
}  // namespace valtoria
