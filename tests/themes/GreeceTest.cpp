/*
 * Checks a machine whose winning wilds grow over their whole reel in free spins, and its pick
 * round, which ends at a marker in the record. The wild tests measure delays after the reels land
 * and read sounds and pictures from the scene; the pick tests tap items and compare the reported
 * win or the hidden count.
 */
#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

/// A line that wins through the wild on reel 3.
const Board kWildWin{{9, 8, 7}, {9, 6, 6}, {kWild, kDiamond, 5}, {4, 4, 4}, {3, 3, 3}};

TEST(Greece, AWinningWildFillsItsReelInFreeSpinsOnly) {
    Table game{themeId::Greece};
    const Board& board = kWildWin;
    const auto isTall = [&] { return game.theme().cellAt(3, 2).sprite().picture().ends_with("i_w_e.png"); };
    game.queue(board);
    game.spinToRest();
    EXPECT_FALSE(isTall());
    EXPECT_TRUE(game.audio.heard("theme5/audio/w1")) << "the wild plays on its win line";

    winFreeSpins(game, {{board, Json::object()}, {game.blank(), Json::object()}});
    // The paid spin has already played w1, which would spoil the check that it stays silent here.
    game.audio.clear();
    game.awaitLanding(3);
    EXPECT_NEAR(game.until(isTall).count(), 1.25, 0.05);
    EXPECT_FALSE(game.theme().cellAt(3, 2).overlay());
    game.advance(1s);
    game.shot("greece-tall");
    EXPECT_FALSE(game.ctl().spinning) << "the win line is being shown";
    EXPECT_FALSE(game.audio.heard("theme5/audio/w1")) << "an expanded reel plays nothing more on a win line";
    EXPECT_EQ(game.audio.count("theme5/audio/w2"), 1);
    EXPECT_EQ(game.theme().nextSpinInterval, 4s);
    game.awaitLanding();
    // The longer pause belongs to the spin with the grown wild; the blank one goes back to 2 s.
    EXPECT_EQ(game.theme().nextSpinInterval, 2s);
    game.playToRest();
}

TEST(Greece, TheBigWinWaitsUntilTheWildHasGrown) {
    Table game{themeId::Greece};
    winFreeSpins(game, {{kWildWin, {{"big_win", 1}}}, {game.blank(), Json::object()}});
    game.audio.clear();
    game.awaitLanding(3);
    // The transition, the bar, and the gap that the effects keep after a show.
    EXPECT_NEAR(game.until([&] { return game.audio.heard("main0"); }).count(), 1.25 + 3 + 0.3, 0.1);
    game.playToRest();
}

TEST(Greece, BonusSymbolsLieOverScattersAndNeitherLandsOnAnOuterReel) {
    Table game{themeId::Greece};
    // The bonus symbol on reel 5 and the scatter on reel 1 are there to be replaced by numbers.
    game.queue(game.blankWith({{{2, 1}, kScatter}, {{2, 2}, kBonus}, {{5, 1}, kBonus}, {{1, 3}, kScatter}}));
    game.spinToLanding();
    EXPECT_GT(game.theme().cellAt(2, 2).zOrder(), game.theme().cellAt(2, 1).zOrder());
    // The scatter's notice is clipped: the bonus symbol above it is drawn again over it meanwhile.
    const auto redrawn = std::ranges::count_if(game.theme().animateNode().children(), [](const auto& part) {
        // The cast gives null for a child that is not a sprite.
        const auto* copy = dynamic_cast<const Sprite*>(part.get());
        return copy && copy->picture().ends_with("/i_b.png") && copy->zOrder() == 8;
    });
    EXPECT_EQ(redrawn, 1);
    EXPECT_TRUE(game.shown().at(5, 1).isNumber() && game.shown().at(1, 3).isNumber());
}

TEST(Greece, PicksRunUntilEndWhateverTheCount) {
    Table game{themeId::Greece};
    winPickGame(game, {{"count", 1}, {"items", {15000, 2500, "end", 900}}});
    openPickScreen(game);
    // Three taps against a count of 1: 15000 + 2500 = 17500, the third meets the end marker and
    // the 900 is never reached.
    pickItems(game, {"03", "06", "12"});
    game.shot("greece-picks");
    EXPECT_EQ(reportedWin(game), 17500);
    game.playToRest();
}

TEST(Greece, ThePicksLeftAreCountedOutOfSight) {
    Table game{themeId::Greece};
    winPickGame(game, {{"count", 3}, {"items", {500, 700, "end"}}});
    openPickScreen(game);
    // The hidden count starts from 12, not from the record's 3.
    EXPECT_EQ(hiddenPicksLeft(game), "12");
    game.robot.tapSomething();
    game.advance(1.5s);
    EXPECT_EQ(hiddenPicksLeft(game), "11");
    game.playToRest();
}

}  // namespace
}  // namespace valtoria
