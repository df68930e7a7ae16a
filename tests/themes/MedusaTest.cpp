/*
 * Checks that a wild landing in free spins holds its reel until the run ends, how many reels speed
 * up for each kind of symbol, and how the pick game pays. Boards are queued first, then each test
 * waits for a landing or plays until the machine rests.
 */
#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

TEST(Medusa, AFreeSpinWildHoldsItsReelToTheEndOfTheRun) {
    Table game{themeId::Medusa};
    const Board board = game.blankWith({{{4, 1}, kWild}});
    game.queue(board);
    game.spinToRest();
    // The same board in an ordinary spin must hold nothing.
    EXPECT_FALSE(game.shows("hold"));

    winFreeSpins(game, {{board, Json::object()}, {board, Json::object()}, {game.blank(), Json::object()}});
    game.awaitLanding(4);
    game.advance(1.5s);
    EXPECT_TRUE(game.audio.heard("audio/w1"));
    game.awaitLanding(4);
    game.shot("medusa-hold");
    // The wild has come a second time on the same reel and must not add a second hold.
    EXPECT_EQ(game.all("hold").size(), 1U);
    // Reels are 114 apart and reel 4 is three steps from the first, which puts the hold at 246.5.
    EXPECT_EQ(game.get("hold").position().x, 3 * 114 - 95.5f);
    game.playToRest();
    EXPECT_FALSE(game.shows("hold"));
}

TEST(Medusa, ScattersAnticipateReelThreeAndBonusSymbolsEveryLaterReel) {
    Table game{themeId::Medusa};
    // Two scatters speed up reel 3 alone, two bonus symbols reels 3, 4 and 5.
    for (const auto& [kind, reels] : {std::pair{kScatter, 1U}, {kBonus, 3U}}) {
        game.queue(game.blankWith({{{1, 2}, kind}, {{2, 2}, kind}}));
        game.spinToLanding();
        EXPECT_EQ(game.all("speedup").size(), reels);
        game.playToRest();
    }
}

TEST(Medusa, AGameWithoutPicksEndsAtOnceAndOneWithPicksPaysThem) {
    Table game{themeId::Medusa};
    winPickGame(game, {{"count", 0}, {"items", Json::array()}});
    game.playToRest();
    // A win of nothing is still reported.
    EXPECT_EQ(reportedWin(game), 0);

    winPickGame(game, {{"count", 2}, {"items", {15000, "all", 2500}}});
    game.shot("medusa-start");
    // The count stands on the start page itself.
    const auto onPage = game.get("tuo/page1").children();
    EXPECT_TRUE(std::ranges::any_of(onPage, [](const Handle<Node>& part) { return part.as<NumberFont>() != nullptr; }));
    openPickScreen(game);
    pickItems(game, {"shibing3", "shibing10"});
    game.shot("medusa-picks");
    // The first pick wins 15000, and the all adds the 2500 left in the list.
    EXPECT_EQ(reportedWin(game), 17500);
    game.playToRest();
}

}  // namespace
}  // namespace valtoria
