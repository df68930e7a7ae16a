/*
 * Checks the respins of a machine that holds symbols and spins the other reels again, up to two
 * times, using boards sent along with the result. The tests compare which reels turn, which sounds
 * play and when the win is credited, and cover results that must not start a respin.
 */
#include "tests/themes/Respins.h"

namespace valtoria {
namespace {

TEST(Buffalo2, KeepsBonusSymbolsOutOfTheSpecials) {
    // The second machine is the counterpart: the same twelve bonus cells must be recorded there.
    for (const auto& [machine, recorded] : {std::pair{themeId::Buffalo2, false}, {themeId::Long, true}}) {
        Table game{machine};
        Board board = game.blank();
        for (int reel = 1; reel <= 3; ++reel) board = withColumn(board, reel, Column(4, kBonus));
        game.queue(board);
        game.spinToLanding();
        EXPECT_EQ(!game.ctl().specials.b.empty(), recorded) << machine;
    }
}

TEST(Buffalo2, HoldsGrowOverTwoRespinsAndTheLastBoardIsPaid) {
    Table game{themeId::Buffalo2};
    const Coins staked = game.coins() - game.ctl().totalBet();
    const Board landed = withColumn(game.blankWith({{{1, 1}, 0}, {{4, 2}, kWild}}), 3, {0, 0, kWild, 0});
    const Board first = withColumn(landed, 2, {0, 0, 0, 0});
    const Board last = withColumn(first, 5, {kDiamond, 3, 3, 3});
    game.queue(landed, {{"theme_buffalo_item_list_1", toJson(first)},
                        {"theme_buffalo_item_list_2", toJson(last)},
                        {"total_win", 700}});
    game.spinToLanding();
    game.advance(0.7s);
    game.shot("buffalo2_tip");
    EXPECT_NEAR(game.until([&] { return game.theme().reel(2).isSpinning(); }).count(), 0.8, 0.05);
    // One cell on reel 1, all four of reel 3 and one on reel 4.
    EXPECT_EQ(game.all("held").size(), 6u);
    EXPECT_EQ(game.coins(), staked);
    game.advance(0.5s);
    game.shot("buffalo2_respin");

    // The first respin fills reel 2, so the second turns reels 4 and 5 alone.
    EXPECT_EQ(watchRespins(game), (std::vector{2, 4, 5, 4, 5}));
    EXPECT_EQ(game.shown(), last);
    EXPECT_EQ(game.audio.count("h1"), 2);
    EXPECT_FALSE(game.shows("held") || game.shows("respinFrame") || game.audio.isPlaying("rb1"));
    game.playToRest();
    EXPECT_EQ(game.coins(), staked + 700);
}

TEST(Buffalo2, ABoardHeldWholeShowsItsTipSpinsNothingAndEndsItsTune) {
    Table game{themeId::Buffalo2};
    Board held = game.blank();
    // Every cell is a 0 or a wild, so no reel is left to turn.
    for (int reel = 1; reel <= kReels; ++reel) held.setColumn(reel, {0, kWild, 0, 0});
    game.queue(held, {{"theme_buffalo_item_list_2", toJson(held)}, {"total_win", 500}});
    game.spinToLanding();
    EXPECT_TRUE(watchRespins(game).empty());
    EXPECT_EQ(game.audio.count("h1"), 1);
    EXPECT_EQ(game.audio.count("rb1"), 1);
    EXPECT_FALSE(game.audio.isPlaying("rb1"));
    game.playToRest();
}

TEST(Buffalo2, AFirstBoardAloneOrAnUndrawableLastOneIsNoRespin) {
    Table game{themeId::Buffalo2};
    // The first board needs the last one beside it, and a symbol that cannot be drawn voids the
    // last one.
    for (const Json& keys : {Json{{"theme_buffalo_item_list_1", toJson(game.blank())}},
                             Json{{"theme_buffalo_item_list_2", toJson(game.blankWith({{{2, 2}, "z"}}))}}}) {
        game.queue(game.blank(), keys);
        game.spinToLanding();
        EXPECT_FALSE(game.ctl().spinning);
        game.playToRest();
    }
}

}  // namespace
}  // namespace valtoria
