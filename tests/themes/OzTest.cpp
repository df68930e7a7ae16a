/*
 * Checks what a pick game pays and when the win is sent, how long the pause between spins is, and
 * what stands over free spins. The pick tests queue a record together with the spin that wins it,
 * tap through from the start page, and read the win out of the request that was sent.
 */
#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

TEST(Oz, TheLastPrizeFoundIsTheWin) {
    // The last number found is paid, not the sum: the first case gives 2500 although 90000 comes
    // before it. An empty list and a list of thirteen tens both pay 0.
    const std::pair<Json, Coins> cases[] = {
        {{90000, "end", "2 picks", 2500}, 2500},
        {{700, "end"}, 700},
        {Json::array(), 0},
        {Json(13, 10), 0},
    };
    for (const auto& [items, win] : cases) {
        Table game{themeId::Oz};
        winPickGame(game, {{"count", 1}, {"items", items}});
        game.until([&] {
            game.robot.tapSomething();
            game.advance(1.2s);
            return game.server.count("collect_bonus_game_coins") > 0;
        });
        EXPECT_EQ(reportedWin(game), win) << items;
        game.playToRest();  // the ledger agrees
    }
}

// The win is sent as the pick screen gives way to the result page, not while the last prize still shows.
TEST(Oz, TheWinIsSentAsTheResultPageOpens) {
    const std::pair<Json, Seconds> cases[] = {
        {{{"count", 1}, {"items", {700}}}, 0.5s},
        {{{"count", 1}, {"items", {700}}, {"left_items", {300, 400}}}, 2s},
    };
    for (const auto& [record, wait] : cases) {
        Table game{themeId::Oz};
        winPickGame(game, record);
        openPickScreen(game);
        game.robot.tapSomething();
        game.until([&] { return game.get<BonusScene>().win == 700; });
        // Looks 0.1 s before and 0.1 s after the expected moment: at 1.9 s and 2.1 s when items
        // are left, at 0.4 s and 0.6 s when none are.
        game.advance(wait - 0.1s);
        EXPECT_EQ(game.server.count("collect_bonus_game_coins"), 0) << record;
        EXPECT_TRUE(game.shows<BonusScene>());
        game.advance(0.2s);
        EXPECT_FALSE(game.shows<BonusScene>());
        EXPECT_EQ(reportedWin(game), 700) << record;
    }
}

TEST(Oz, TheLongerPauseStaysUntilASpinIsStopped) {
    Table game{themeId::Oz};
    game.queue(game.blankWith({{{1, 2}, 0}, {{2, 2}, 0}}));
    game.spinToRest();
    EXPECT_TRUE(game.audio.heard("audio/j2"));
    game.queue(game.blank());
    game.spinToRest();
    EXPECT_EQ(game.theme().nextSpinInterval, 3s);

    game.queue(game.blank());
    game.spin();
    game.awaitResult();
    // The result is in but the reels still turn, so this tap stops the spin; the blank spin
    // before, left to run out, kept the 3 s.
    game.tap("spin");
    EXPECT_EQ(game.theme().nextSpinInterval, 2s);
}

TEST(Oz, TheRainbowStandsOverTheFreeSpins) {
    Table game{themeId::Oz};
    winFreeSpins(game, {{game.blank(), Json::object()}});
    game.awaitLanding();
    EXPECT_TRUE(game.showsPicture("f_1.png"));
    game.playToRest();
    EXPECT_FALSE(game.showsPicture("f_1.png"));
}

}  // namespace
}  // namespace valtoria
