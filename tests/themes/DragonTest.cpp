/*
 * Tests a bonus round in which eggs are opened for prizes and a dragon is chosen to multiply their
 * sum, together with the expanding wilds of the same machine. Helpers win the round from a queued
 * record and bring up the pick screen; the tests then tap, wait and check the reported win, the
 * balance and the scene. They also cover leaving midway, a lost connection, a purchase on the pick
 * screen and a tournament that ends during the round.
 */
#include "engine/scene/Label.h"
#include "server/tournaments/Schedule.h"
#include "src/Controllers/events/EventControl.h"
#include "src/UI/bonus/BonusControl.h"
#include "src/UI/bonus/BonusResumeDialog.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/play/Header.h"
#include "src/UI/tournament/TourLobbyScene.h"
#include "src/UI/tournament/TourNimboDialog.h"
#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

// Spins with the given bonus record and passes the start dialog, leaving the eggs ready to be
// tapped.
void reachEggs(Table& game, const Json& record) {
    winPickGame(game, record);
    game.shot("dragon-start");
    openPickScreen(game);
}

/// Gives the tournament's id.
std::int64_t joinTournament(Table& game, std::chrono::minutes length) {
    game.back();
    game.await<LobbyScene>();
    const auto id = server::startTournament(game.server.core().server(), themeId::Dragon, length);
    game.robot.walkToTournament(id);
    game.playToRest();
    return id;
}

TEST(Dragon, WildsWithinTheLongestWinExpandAndSendAFlameEach) {
    Table game{themeId::Dragon};
    // The win runs through the wilds on reels 2 and 3 and stops at the 0s of reel 4.
    const Board board{{5, 6, 7}, {kWild, 1, 2}, {3, kWild, 4}, {0, 0, 0}, {kWild, 1, 1}};
    game.queue(board, {{"theme_jackpot_symbol_count", 2}});
    game.spin();
    game.awaitLanding(2);
    game.tap("spin");
    game.advance(0.9s);
    // The meter must not run ahead: it still reads 0 here and 2 another 1.2 s later.
    EXPECT_EQ(game.theme().meter->count, 0);
    game.advance(1.2s);
    game.shot("dragon-wilds");

    EXPECT_EQ(game.all("fullReelWild").size(), 2U) << "the stop leaves them, and reel 5 lies beyond the wins";
    EXPECT_TRUE(game.theme().cellAt(3, 2).sprite().picture().ends_with("wild/13.png"));
    EXPECT_EQ(game.theme().meter->count, 2);
    EXPECT_EQ(game.audio.count("audio/w1"), 1);
    game.playToRest();
}

TEST(Dragon, OnlyScattersAndBonusSymbolsHaveAWinAnimation) {
    Table game{themeId::Dragon};
    Theme& theme = game.theme();
    const std::size_t before = theme.cellAt(2, 1).children().size();
    // Zero time and no new child node mean that the wild plays nothing.
    EXPECT_EQ(theme.animateItem(kWild, 2, 1, true), 0s);
    EXPECT_EQ(theme.cellAt(2, 1).children().size(), before);
    EXPECT_NEAR(theme.animateItem(kScatter, 2, 1, true).value_or(0s).count(), 2.75, 1e-9);
    EXPECT_GT(theme.cellAt(2, 1).children().size(), before);
}

// The two eggs give 4000 + 6000 = 10000, and the multiple of 3 makes 30000.
TEST(Dragon, EggsThenADragonMultiplyTheWin) {
    Table game{themeId::Dragon};
    const Coins before = game.coins() - game.ctl().totalBet();
    reachEggs(game, {{"count", 2}, {"items", {4000, 6000}}, {"left_items", {7770, 25000, 125000}}, {"multiple", 3}});
    EXPECT_TRUE(kovi::scene()->isPlaying() && game.shows<Header>());
    game.back();
    game.shot("dragon-nests");
    // The record allows two eggs; the third tap must open nothing, which keeps the win at $10,000.
    for (const char* egg : {"2", "7", "9"}) game.tap(egg);
    game.advance(1.8s);
    game.shot("dragon-eggs");
    EXPECT_EQ(game.text("win"), "$10,000");
    const auto labels = game.all<Label>();
    const auto missed = std::ranges::find(labels, "$7,770", [](const auto& label) { return label->string(); });
    ASSERT_NE(missed, labels.end());
    EXPECT_EQ((*missed)->color(), (Color{120, 120, 120}))
        << "the eggs left closed show their prizes in the game's grey";

    game.advance(2.5s);
    game.shot("dragon-choice");
    game.tap("red");
    EXPECT_FALSE(game.canTap("blue"));
    game.advance(2.2s);
    game.shot("dragon-multiples");
    EXPECT_TRUE(game.showsPicture("2x.png") && game.showsPicture("3x.png") && game.showsPicture("5x.png"));
    // The win is reported between 2.2 s and 2.7 s after the choice, before the counter on the
    // screen climbs from $10,000 to $30,000.
    EXPECT_EQ(game.server.count("collect_bonus_game_coins"), 0);
    game.advance(0.5s);
    EXPECT_EQ(reportedWin(game), 30000);
    EXPECT_EQ(game.text("zi"), "$10,000");
    game.advance(1.75s);
    game.shot("dragon-result");
    EXPECT_EQ(game.text("zi"), "$30,000");

    game.playToRest();
    EXPECT_EQ(game.coins(), before + 30000);
    EXPECT_TRUE(game.shows<Header>());
    game.queue(game.blank());
    game.spinToRest();
}

TEST(Dragon, OddRecordsStillEnd) {
    // Without items the win field is taken: 50 * 2 = 100. Text among the items adds no coins and a
    // multiple of 0 leaves the sum as it is: 10 + 20 = 30. A count of 10 pays ten of the eleven
    // values: 10 * 10 = 100.
    const std::pair<Json, Coins> cases[] = {
        {{{"items", Json::array()}, {"win", 50}, {"multiple", 2}}, 100},
        {{{"count", 3}, {"items", {10, "2 picks", 20}}, {"multiple", 0}}, 30},
        {{{"count", 10}, {"items", Json(11, 10)}}, 100},
    };
    Table game{themeId::Dragon};
    for (const auto& [record, win] : cases) {
        reachEggs(game, record);
        game.playToRest();
        EXPECT_EQ(reportedWin(game), win) << record;
    }
}

TEST(Dragon, WithoutEggValuesTheEggsMakeWayForTheDragonsAndAnUnknownEggIsLogged) {
    Table game{themeId::Dragon};
    reachEggs(game, {{"items", Json::array()}, {"left_items", {500}}, {"multiple", 2}});
    // The eggs are named 1 to 10, so 11 has no node; it must be logged and passed over.
    kovi::scene().as<BonusControl>()->removeCollectedItems({{"11", 300}});
    EXPECT_TRUE(game.log.contains("a saved egg that the scene lacks"));
    game.await("red");
    game.advance(1.5s);
    game.shot("dragon-no-eggs");
    for (int egg = 1; egg <= 10; ++egg) EXPECT_FALSE(game.shows(std::to_string(egg))) << egg;
    game.playToRest();
    // The 500 was left, not won, so the multiple of 2 acts on 0.
    EXPECT_EQ(reportedWin(game), 0);
}

TEST(Dragon, LeavingTheEggsOrLosingTheLineOffersThemAgain) {
    for (const bool losesLine : {false, true}) {
        Table game{themeId::Dragon};
        // Either way out, the record pays (100 + 200 + 300) * 2 = 1200 in the end.
        reachEggs(game, {{"count", 3}, {"items", {100, 200, 300}}, {"multiple", 2}});
        game.tap("4");
        if (losesLine) {
            game.server.cut();
            game.advance(3s);
            game.server.restore();
        } else {
            game.tap("lobby");
        }
        game.await<LobbyScene>();
        game.enter();
        game.await<BonusResumeDialog>();
        game.tapWhenReady("play");
        game.await<BonusControl>();
        // The egg opened before the break keeps its 100 and is not offered again, so two of three
        // picks remain.
        EXPECT_TRUE(game.showsText("$100") && !game.shows("4"));
        EXPECT_EQ(game.text("picks"), "2");
        game.playToRest();
        EXPECT_EQ(reportedWin(game), 1200);
    }
}

TEST(Dragon, TheMachineUnderTheEggsKeepsItsEventsAndHearsOfAPurchase) {
    Table game{themeId::Dragon, {.level = 100, .batchSize = 3}};
    // All three spins fit in one batch: the first loss is played, the bonus opens the eggs, and
    // the second loss is still waiting when the purchase is made.
    for (const char* feature : {"loss", "bonus", "loss"}) game.server.core().forceFeature(feature);
    game.spinToRest();
    const ThemeControl* machine = &game.ctl();
    game.spinToLanding();
    game.await<BonusBaseDialog>();
    game.advance(2s);
    openPickScreen(game);
    EXPECT_EQ(EventControl::getInstance().themeCtl.get(), machine);

    game.tap("buy_btn");
    game.advance(1s);
    game.tap("anniu6");
    game.tapWhenReady("sheet/confirm");
    game.advance(1s);
    game.playToRest();
    game.server.forget();
    game.spinToRest();
    EXPECT_TRUE(game.lastSent("batch_spin").contains("require_index")) << "the cached spins were dropped";
}

TEST(Dragon, ATournamentThatRunsOutUnderTheEggsEndsOnceTheyArePaid) {
    Table game{themeId::Dragon};
    joinTournament(game, 10min);
    const Coins before = game.coins() - game.ctl().totalBet();
    reachEggs(game, {{"count", 1}, {"items", {500}}, {"multiple", 2}});
    // The tournament's whole ten minutes pass while the eggs are open.
    game.skipTime(10min);
    game.advance(3s);
    game.tap("1");
    game.advance(4.5s);
    game.tap("blue");
    game.advance(5.5s);
    EXPECT_FALSE(game.shows<TourNimboDialog>());
    // The round's own result has to be closed before the tournament's dialog may come.
    game.tap("button");
    game.await<TourNimboDialog>();
    EXPECT_TRUE(game.showsText(" Tournament has ended."));
    EXPECT_EQ(game.coins(), before + 1000);
    game.advance(1.5s);
    game.tap("ok");
    game.await<TourLobbyScene>();
}

TEST(Dragon, EggsLeftInATournamentArePaidOnceOnReturn) {
    Table game{themeId::Dragon};
    const auto id = joinTournament(game, 10min);
    const Coins before = game.coins() - game.ctl().totalBet();
    reachEggs(game, {{"count", 2}, {"items", {100, 200}}, {"multiple", 2}});
    game.tap("4");
    game.tap("lobby");
    game.await<TourLobbyScene>();
    EXPECT_FALSE(EventControl::getInstance().themeCtl);
    game.tapWhenReady("tournament" + std::to_string(id));
    game.await<BonusResumeDialog>();
    game.playToRest();
    EXPECT_EQ(game.server.count("collect_bonus_game_coins"), 1);
    // (100 + 200) * 2 = 600, credited once although the round was opened twice.
    EXPECT_EQ(game.coins(), before + 600);
}

}  // namespace
}  // namespace valtoria
