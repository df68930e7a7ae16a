#include "tests/themes/Respins.h"

namespace valtoria {
namespace {

TEST(Egypt, NamedReelsRespinTogetherAndThenTheWildsMultiply) {
    Table game{themeId::Egypt};
    const Coins staked = game.coins() - game.ctl().totalBet();
    // The scatters anticipate up to the last reel, whose respin must not report to the controller again.
    const Board landed = game.blankWith({{{1, 1}, kScatter}, {{2, 1}, kScatter}, {{5, 1}, kDiamond}});
    const Json respin = Json::parse(R"({"3": [1, "w", 2, 3], "5": ["s", 4, "s", 4], "6": [1, 1, 1, 1], "x": 3})");
    game.queue(landed, {{"theme_egypt_respin", respin},
                        {"theme_egypt_wild_multiple", {{"2", 5}, {"7", 2}, {"x", 2.5}}},
                        {"total_win", 450}});
    game.spinToLanding();
    game.advance(1s);
    game.shot("egypt_tip");
    game.advance(0.6s);
    for (int reel = 1; reel <= kReels; ++reel) EXPECT_EQ(game.theme().reel(reel).isSpinning(), reel == 3 || reel == 5);

    EXPECT_NEAR(game.until([&] { return game.showsPicture("wild/01x5.png"); }).count(), 2.4, 0.05);
    EXPECT_EQ(game.shown(), withColumn(withColumn(landed, 3, {1, kWild, 2, 3}), 5, {kScatter, 4, kScatter, 4}));
    // A respun reel takes the lowest of its new scatters; the other reels keep theirs.
    EXPECT_EQ(game.theme().specials().s, (RowsByReel{{1, {1}}, {2, {1}}, {5, {1}}}));
    EXPECT_EQ(game.coins(), staked);
    game.advance(0.5s);
    game.shot("egypt_multiple");
    EXPECT_NEAR(game.awaitEnd().count(), 110.0 / 60 - 0.5, 0.05);
    game.playToRest();
    EXPECT_EQ(game.coins(), staked + 450);
}

}  // namespace
}  // namespace valtoria
