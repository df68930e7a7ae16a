/*
 * Turns the daily bonus wheel and checks where it stops, what it pays and when it is offered
 * again. The stop is recognised by its sound, the payment by comparing the coins on display with
 * the server's reply and ledger.
 */
#include "src/UI/lobby/DailyBonusDialog.h"
#include "tests/lobby/Lobby.h"

namespace valtoria {
namespace {

TEST(DailyWheel, PaysOnceADayAndHandsOnToTheOffer) {
    Lobby game({.level = 20});
    game.enterLobby();
    game.await<DailyBonusDialog>();
    game.advance(1.5s);
    game.back();
    game.shot("wheel");
    game.tap("anniu");
    game.advance(3s);
    game.tap("anniu");
    EXPECT_FALSE(game.canTap("zongjie/ok"));
    game.until([&] { return game.audio.heard("game8"); });
    // A spin makes five turns plus an angle below 360 degrees, so six full turns are out of reach
    // unless the second tap counted.
    EXPECT_LT(game.get("zhuanpan/zhuanpan").rotation(), 6 * 360) << "a second touch adds no turns";
    game.advance(0.7s);
    game.shot("wheel-stopped");

    game.until([&] { return game.canTap("zongjie/ok"); });
    game.shot("wheel-result");
    const Coins before = game.coins();
    game.tap("zongjie/ok");
    game.advance(0.5s);
    game.shot("wheel-collect");
    game.await<OfferDialog>();
    EXPECT_FALSE(game.shows<DailyBonusDialog>());
    EXPECT_EQ(game.coins(), before + game.server.lastReceived("enter_lobby")["total_bonus"].get<Coins>());
    EXPECT_EQ(game.coins(), game.ledger());
    for (const char* command : {"enter_lobby", "collect_daily_bonus"})
        EXPECT_EQ(game.lastSent(command), Json::object()) << command << ": an empty table, not no data";

    // A restart on the same day must not bring the wheel back; one a day later must.
    for (const bool nextDay : {false, true}) {
        if (nextDay) game.skipTime(24h);
        game.restart();
        game.enterLobby();
        game.advance(2s);
        EXPECT_EQ(game.shows<DailyBonusDialog>(), nextDay);
    }
}

TEST(DailyWheel, StopsOnTheServersValue) {
    // The value 777 has no place of its own and ends at angle 0, like 500,000.
    for (const auto& [value, angle] : {std::pair{500'000, 0}, {10'000, 30}, {25'000, 330}, {777, 0}}) {
        Lobby game({.level = 20});
        game.server.patch("enter_lobby", {{"base_bonus", value}});
        game.enterLobby();
        game.await<DailyBonusDialog>();
        game.advance(1.1s);
        game.tap("anniu");
        const Seconds spun = game.until([&] { return game.audio.heard("game8"); });
        // Five turns are 1800 degrees, so 10,000 stops at 1830.
        EXPECT_NEAR(game.get("zhuanpan/zhuanpan").rotation(), 1800 + angle, 0.01) << value;
        // The extra angle costs 0.8 seconds per full turn: 330 degrees add about 0.73 and give
        // 9.26 seconds.
        EXPECT_NEAR(spun.count(), 8.53 + 0.8 * angle / 360, 0.05) << value;
    }
}

}  // namespace
}  // namespace valtoria
