/*
 * Tests the dialog that celebrates big wins: the ratio of win to bet at which each tier begins,
 * the steps of the amount's count-up, and the dialog's running time, sounds and skipping. The
 * dialog tests share a callback that counts its calls, which shows both when the dialog closes and
 * that it does so once.
 */
#include "engine/effects/ParticleSystem.h"
#include "src/UI/play/SuperBigwinDialog.h"
#include "tests/ui/DialogTest.h"

namespace valtoria {
namespace {

TEST(BigWinRules, TiersBeginAtTheirRatios) {
    // The ratios are 8, 24 and 48 times the bet. 799 on a bet of 100 is 7.99 times and earns no
    // dialog, while exactly 800 is already big.
    EXPECT_EQ(freeSpinWinType(799, 100), std::nullopt);
    EXPECT_EQ(freeSpinWinType(800, 100), WinType::big);
    EXPECT_EQ(freeSpinWinType(2399, 100), WinType::big);
    EXPECT_EQ(freeSpinWinType(2400, 100), WinType::mega);
    EXPECT_EQ(freeSpinWinType(4800, 100), WinType::super);
}

TEST(BigWinRules, TheCountUpEndsExactlyOnTheAmount) {
    const auto small = SuperBigwinDialog::countUpSteps(100, 5s);
    // A small amount is counted coin by coin, from 1 to 100.
    EXPECT_EQ(small.size(), 100U);
    EXPECT_EQ(small.front(), 1);

    constexpr std::size_t kFibonacciPrefix = 18;
    const auto large = SuperBigwinDialog::countUpSteps(1'000'000, 5s);
    ASSERT_EQ(large.size(), kFibonacciPrefix + 150);
    // After the slow start, 150 even steps cover the amount: 1,000,000 / 150 is 6666.67, rounded
    // to 6667. Such rounding could miss the total, so the last step is checked to be the amount
    // itself.
    EXPECT_EQ(large[kFibonacciPrefix], 6667);
    EXPECT_EQ(large.back(), 1'000'000);
}

using BigWin = DialogTest;

TEST_F(BigWin, ASuperWinClimbsThroughEveryTitle) {
    create<SuperBigwinDialog>(48'000'000, WinType::super, count)->show();
    EXPECT_TRUE(game.audio.isPlaying("bms"));
    for (const auto& [title, systems] : {std::pair{"bigwin1", 1U}, {"megawin", 2U}, {"superwin", 7U}}) {
        game.await(title, 10s);
        game.advance(4s);
        game.shot(title);
        // The three results add up as 0 or 1, so a sum of 1 means that the earlier title has gone.
        EXPECT_EQ(game.shows("bigwin1") + game.shows("megawin") + game.shows("superwin"), 1);
        EXPECT_EQ(game.all<ParticleSystem>().size(), systems);
    }
    EXPECT_EQ(game.text("amount"), "$48,000,000");
    game.until([&] { return calls > 0; }, 7s);
    EXPECT_TRUE(game.audio.heard("bms2"));
    EXPECT_TRUE(tapReachesScreen());
}

TEST_F(BigWin, EachFormTakesItsTimeAndCallsBackOnce) {
    // Lengths in frames, as sums of the stages: a mega win passes through the big stage first, so
    // it takes 598 + 565 + 42 = 1205.
    const std::tuple<WinType, Coins, int> cases[] = {{WinType::big, 100, 598 + 42},
                                                     {WinType::mega, 5000, 598 + 565 + 42},
                                                     {WinType::jackpot, 0, 130 + 3 * 400 + 112}};
    for (const auto& [type, coins, length] : cases) {
        calls = 0;
        create<SuperBigwinDialog>(coins, type, count)->show();
        EXPECT_NEAR(game.until([&] { return calls > 0; }) / 1_frames, length, 4);
        // Waits on after the first call, to catch a late second one.
        game.advance(2s);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(BigWin, TheJackpotGathersItsShowers) {
    create<SuperBigwinDialog>(12'345'678'900, WinType::jackpot)->show();
    game.advance(18s);
    game.shot("jackpot");
    EXPECT_EQ(game.all<ParticleSystem>().size(), 7U);
    const Label& amount = game.get<Label>("amount");
    EXPECT_EQ(amount.string(), "$12,345,678,900");
    EXPECT_FLOAT_EQ(amount.size().width * amount.scale().x, FONTS::create(2, amount.string())->size().width * 1.5F)
        << "however long, the amount keeps its size";
}

TEST_F(BigWin, OnlyALateTouchInTheMiddleSkips) {
    create<SuperBigwinDialog>(1'000'000, WinType::mega, count)->show();
    game.advance(2s);
    // Right place, but too early: two seconds in, the touch must have no effect.
    game.tapAt({400, 250});
    game.advance(1s);
    EXPECT_FALSE(tapReachesScreen({400, 400}));
    // Late enough, but too low on the screen, so the skip button stays.
    game.tapAt({400, 100});
    EXPECT_TRUE(game.shows("skip"));

    game.tapAt({400, 250});
    EXPECT_EQ(game.text("amount"), "$1,000,000");
    // A skip jumps to the full amount at once and still leaves it readable for 1.5 seconds before
    // closing.
    EXPECT_NEAR(game.until([&] { return calls > 0; }) / 1s, 1.5, 0.05);
}

TEST_F(BigWin, ASkipJustBeforeTheEndClosesOnce) {
    create<SuperBigwinDialog>(500, WinType::big, count)->show();
    // Eight frames before the 598 of the big stage are over, so the skip and the regular ending
    // nearly coincide, and only one of them may close the dialog.
    game.advance(590_frames);
    game.tap("skip");
    game.advance(3s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game.audio.count("bms2"), 1);
}

}  // namespace
}  // namespace valtoria
