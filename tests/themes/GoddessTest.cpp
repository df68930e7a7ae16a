/*
 * Checks a machine whose wilds are drawn in one of three pictures, with a song for just one
 * picture in each spin, and whose scatters stay on the middle reels. Both tests queue a fixed
 * board and read pictures, sounds and effects from the scene.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

TEST(Goddess, WildsTakeAnyOfThreePicturesAndOneOfThemSingsInASpin) {
    Table game{themeId::Goddess};
    const Column wilds(4, kWild);
    const Board board{{0, 0, 0, 0}, wilds, wilds, wilds, wilds};
    const Json result{
        {"win_lines", {{{"line", 1}, {"count", 5}, {"symbol", 0}}, {{"line", 2}, {"count", 5}, {"symbol", 0}}}},
        {"total_win", 800}};
    for (int spin = 1; spin <= 2; ++spin) {
        const Coins before = game.coins() - game.ctl().totalBet();
        // The counts below are for one spin, so the sounds of the last one must go.
        game.audio.clear();
        game.queue(board, result);
        game.spinToLanding();
        game.until([&] { return game.shows("winLine"); });
        game.advance(4s);
        game.shot("goddess-wilds");

        int songs = 0;
        for (const std::string n : {"1", "2", "3"}) {
            EXPECT_TRUE(game.showsPicture("i_w_" + n + ".png"));
            songs += game.audio.count("theme9/audio/w1" + n);
        }
        EXPECT_EQ(songs, 1);
        EXPECT_EQ(game.audio.count("theme9/audio/w1"), 1);
        game.playToRest();
        EXPECT_EQ(game.shown(), board);
        EXPECT_EQ(game.coins(), before + 800);
    }
}

TEST(Goddess, ScattersShowOnTheMiddleReelsAndAnticipateOnlyTheFourth) {
    Table game{themeId::Goddess};
    // Reel 5 cannot show a scatter: a number stands in its place, and only those on reels 2 and 3
    // count.
    game.queue(game.blankWith({{{2, 1}, kScatter}, {{3, 4}, kScatter}, {{5, 2}, kScatter}}));
    game.spinToLanding();
    EXPECT_TRUE(game.shown().at(5, 2).isNumber());
    ASSERT_EQ(game.all("speedup").size(), 1u);
    EXPECT_EQ(game.get("speedup").position().x, 3 * game.theme().cellw);
    EXPECT_EQ(game.theme().spinLayer->sepLines.at(2)->zOrder(), 1);
}

}  // namespace
}  // namespace valtoria
