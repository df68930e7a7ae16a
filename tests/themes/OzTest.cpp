#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

TEST(Oz, TheLastPrizeFoundIsTheWin) {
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
