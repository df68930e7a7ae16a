/*
 * Drives the spin button and the reels against a scripted server and checks requests, timing,
 * landing and money. One batch_spin request brings several results, which are cached and used up
 * one per spin; each is acknowledged with batch_spin_once, and results dropped early are reported
 * through require_index. A result isn't played before a minimum spinning time, after which the
 * reels stop one after another. Several tests send empty, unreadable, unrequested or misshapen
 * replies and expect the machine to come to rest with the right balance.
 */
#include "src/Commands.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/LoadingView.h"
#include "src/UI/play/SpinCol.h"
#include "src/UI/store/OfferDialog.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

GameOptions batchesOfThree() {
    return {.level = 100};
}

/// Timers fire on the first frame after their time, and a tap takes a frame of its own.
constexpr double kSlack = 0.06;

// Counts positions from zero, so position 2 is the batch's third result. Reads what the server
// sent, not what the machine has cached.
std::int64_t indexInLastBatch(Table& game, int position) {
    return game.server.lastReceived("batch_spin")["list"][position]["spin_index"];
}

// A blank board wins nothing, which leaves the stake as the sole change to the balance.
void queueLosses(Table& game, int count) {
    while (count-- > 0) game.queue(game.blank());
}

TEST(Spin, ABatchServesThreeSpinsAndEachIsAcknowledged) {
    Table game{themeId::Long, batchesOfThree()};
    // One more than a batch holds, so that the fourth spin needs a second request.
    queueLosses(game, 4);
    const Coins before = game.coins();
    game.spinToRest();
    EXPECT_EQ(game.lastSent("batch_spin"),
              (Json{{"count", 3}, {"bet", game.ctl().lineBet()}, {"lines", 50}, {"free_spins", 0}}));

    game.spin();
    // This result is already in the cache, and yet it's held back until the reels have turned for
    // 1.5 s.
    EXPECT_NEAR(game.until([&] { return game.ctl().rets != nullptr; }).count(), 1.5, kSlack);
    game.playToRest();
    game.spinToRest();
    EXPECT_EQ(game.server.count("batch_spin"), 1);
    // The third spin is played from the batch's last result and reports that one's index.
    EXPECT_EQ(game.lastSent("batch_spin_once")["spin_index"], indexInLastBatch(game, 2));

    game.spinToRest();
    EXPECT_EQ(game.server.count("batch_spin"), 2);
    EXPECT_EQ(game.coins(), before - 4 * game.ctl().totalBet());
}

TEST(Spin, ChangingBetOrLinesDropsCachedResults) {
    for (const char* button : {"bet", "lines"}) {
        Table game{themeId::Long, batchesOfThree()};
        queueLosses(game, 9);
        game.spinToRest();
        // The first spin used position 0, so the results from position 1 on are the ones the new
        // stake makes useless.
        const auto firstDropped = indexInLastBatch(game, 1);
        game.tap(button);
        game.spinToRest();
        EXPECT_EQ(game.lastSent("batch_spin")["require_index"], firstDropped);

        // Two of these spins finish the batch asked for after the change and the third asks for
        // another. Nothing was dropped in between, so require_index must be absent.
        for (int spins = 0; spins < 3; ++spins) game.spinToRest();
        EXPECT_FALSE(game.lastSent("batch_spin").contains("require_index"));
    }
}

TEST(Spin, ADropSparesTheResultThatASpinWaitsFor) {
    Table game{themeId::Long, batchesOfThree()};
    queueLosses(game, 4);
    game.spinToRest();
    const auto third = indexInLastBatch(game, 2);
    game.spin();
    // Called while the second spin is waiting. The result it waits for is spared, and only the
    // third is dropped, as the next request shows.
    game.ctl().cleanCacheSpins();
    game.playToRest();
    EXPECT_EQ(game.server.count("batch_spin"), 1);

    game.spinToRest();
    EXPECT_EQ(game.lastSent("batch_spin")["require_index"], third);
}

TEST(Spin, ABatchWithoutResultsGivesTheStakeBack) {
    // The replies have no list, an empty list and a list whose one record can't be read.
    for (const Json& reply : {Json::object(), Json{{"list", Json::array()}}, Json{{"list", {"nonsense"}}}}) {
        Table game{themeId::Long};
        const Coins before = game.coins();
        game.server.answer("batch_spin", [&](const Json&) { return reply; });
        // A long press starts auto spin. The request count of one proves that a failed batch also
        // ends it, instead of asking again and again.
        game.hold("spin", 0.7s);
        game.playToRest();
        EXPECT_EQ(game.coins(), before);
        EXPECT_EQ(game.server.count("batch_spin"), 1);
    }
}

TEST(Spin, ABatchThatNobodyAskedForIsIgnored) {
    Table game{themeId::Long};
    // Had this been cached, the spin below would have used it and sent no request.
    game.server.push("batch_spin",
                     {{"list", {{{"item_list", toJson(game.blank())}, {"total_win", 5}, {"spin_index", 9}}}}});
    game.advance(3s);
    game.queue(game.blank());
    game.spinToRest();
    EXPECT_EQ(game.server.count("batch_spin"), 1);
}

TEST(Spin, AClockSetBackDoesNotLengthenTheWait) {
    Table game{themeId::Long};
    game.server.hold("batch_spin");
    game.spin();
    // The clock goes back an hour while the reply is kept waiting. A wait measured by it would
    // last an hour longer, far beyond the 1.6 s allowed.
    game.skipTime(-1h);
    game.server.release("batch_spin");
    EXPECT_LT(game.until([&] { return game.ctl().rets != nullptr; }), 1.6s);
}

TEST(Spin, HoldingStartsAutoSpinAndAPressEndsIt) {
    Table game{themeId::Long};
    // More results than needed, so that auto spin doesn't end for want of them.
    queueLosses(game, 5);
    game.hold("spin", 0.7s);
    EXPECT_TRUE(game.showsPicture("autospin.png"));
    game.awaitEnd();
    // The pause between the end of one automatic spin and the start of the next.
    EXPECT_NEAR(game.until([&] { return game.ctl().spinning; }).count(), 2.1, kSlack);

    const Coins bet = game.ctl().lineBet();
    game.advance(0.3s);
    game.press("spin");
    // Asks for another bet in the middle of a spin, with the button held down. The bet must stay
    // as it was.
    game.ctl().changeBet();
    game.release();
    game.playToRest();
    game.advance(5s);
    // The spin that was turning is finished and no third one follows, even after five more
    // seconds.
    EXPECT_EQ(game.server.core().ledger().spins, 2);
    EXPECT_EQ(game.ctl().lineBet(), bet);
}

TEST(Spin, WithoutCoinsAnOfferOpensInPlaceOfTheSpin) {
    Table game{themeId::Long};
    // One coin less than the stake.
    User::getInstance().setCoins(game.ctl().totalBet() - 1);
    game.spin();
    EXPECT_TRUE(game.await<OfferDialog>().is_from_out_of_coins);
    EXPECT_EQ(game.server.count("batch_spin"), 0);
}

TEST(Spin, AHighLimitLeavesOnlyTheBetsAboveIt) {
    for (const Coins limit : {Coins{1000}, Coins{999'999'999}}) {
        Table game{themeId::Long};
        game.server.edit("enter_lobby", [&](Json& reply) {
            for (Json& entry : reply["theme_info"]) entry["high_limit"] = limit;
        });
        // The limit is part of the lobby's reply, so the game has to start again to receive it.
        game.restartAndEnter();
        EXPECT_EQ(game.ctl().unlockBets.at(0), limit);
    }
}

TEST(Spin, ASecondEntryReplyStartsTheMachineAfresh) {
    Table game{themeId::Long};
    // The spin gets no answer and would turn on without end; the second entry reply has to clear
    // it away.
    game.server.ignore("batch_spin");
    game.spin();
    game.advance(2s);
    game.server.reset("batch_spin");
    // Resuming makes the scene ask for its entry again. The server must answer batch_spin once
    // more by then, hence the reset before it.
    kovi::scene()->onResume();
    game.robot.playToRest();
    EXPECT_FALSE(game.theme().reel(1).isSpinning());
    EXPECT_EQ(game.coins(), game.server.core().ledger().coins);
    game.spinToRest();
}

TEST(Spin, AnEntryReplyWhoseAmountsCannotBeReadStillEnters) {
    Table game{themeId::Long};
    // Each list has one entry that isn't a number. The entry must go through all the same, with
    // the name of both lists in the log.
    game.server.patch("enter_theme", {{"super_stars", {{"theme_super_stars", {1000, "x", 3000}}, {"max_win", 5}}},
                                      {"jackpot_bet", {1, 10, "x", 30, 40}}});
    game.restartAndEnter();
    EXPECT_FALSE(game.shows<LoadingView>());
    EXPECT_TRUE(game.log.contains("theme_super_stars") && game.log.contains("jackpot_bet"));
    game.spinToRest();
}

/// The login after a lost connection has the server forget the results it had sent and not seen start. A spin that
/// waits for one of them gets its stake back and lands on symbols that mean nothing.
TEST(Spin, AReconnectPlaysNoResultThatTheServerHasForgotten) {
    Table game{themeId::Long, batchesOfThree()};
    queueLosses(game, 9);
    game.spinToRest();
    // Taken before the stake is paid, so that finding the same amount later proves the refund.
    const Coins atRest = game.coins();
    const auto experience = User::getInstance().exp;
    game.spin();
    game.advance(0.5s);
    // The machine stays on screen for as long as its entry reply and the lobby are kept back.
    game.server.hold(ENTER_THEME);
    game.server.hold("enter_lobby");
    // The order matters: the connection is cut and restored, and the server forgets its unseen
    // results before time moves on, so the new login meets a server without them.
    game.server.cut();
    game.server.restore();
    game.server.forget();
    game.advance(3s);
    EXPECT_EQ(game.server.count(LOGIN), 1);
    EXPECT_FALSE(game.ctl().spinning);
    // The result that lands carries no index, so there is nothing to acknowledge to the server.
    EXPECT_FALSE(game.ctl().rets->spin_index);
    EXPECT_EQ(game.coins(), atRest);
    EXPECT_EQ(User::getInstance().exp, experience);
    EXPECT_EQ(game.server.count(BATCH_SPIN_ONCE), 0);

    game.server.release(ENTER_THEME);
    game.server.release("enter_lobby");
    game.await<LobbyScene>();
    const server::Ledger ledger = game.server.core().ledger();
    // Just the first spin counts for the server, and after the new login balance and experience
    // agree with its ledger.
    EXPECT_EQ(ledger.spins, 1);
    EXPECT_EQ(game.coins(), ledger.coins);
    EXPECT_EQ(User::getInstance().exp, ledger.experience);
}

TEST(Reels, StopOneAfterAnotherAndMakeNoCells) {
    Table game{themeId::Long};
    // Kept to compare with the cells after the spin: the same ones must be there, in whatever
    // order, because a reel reuses its cells.
    const auto cells = game.theme().reel(3).cells();
    const Board board = game.blankWith({{{3, 1}, 0}, {{3, 4}, 1}});
    game.queue(board);
    game.spin();
    game.awaitResult();
    EXPECT_TRUE(game.audio.isPlaying("n3"));
    game.awaitLanding(1);
    for (int reel = 2; reel <= kReels; ++reel) EXPECT_NEAR(game.awaitLanding(reel).count(), 0.2, kSlack);

    EXPECT_EQ(game.shown(), board);
    EXPECT_THAT(game.theme().reel(3).cells(), testing::UnorderedElementsAreArray(cells));
    // A cell's place is relative to its own reel, so on reel 3 it equals the place in column 1.
    EXPECT_EQ(game.theme().cellAt(3, 1).position(), game.theme().getCellPos(1, 1));
    EXPECT_EQ(game.audio.count("n3"), 1);
    EXPECT_EQ(game.audio.count("n4"), kReels);
    EXPECT_FALSE(game.audio.isPlaying("n3"));
}

TEST(Reels, TwoScattersHoldTheNextReelBack) {
    Table game{themeId::Long};
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{2, 3}, kScatter}}));
    game.spin();
    game.awaitResult();
    game.awaitLanding(2);
    EXPECT_TRUE(game.shows("speedup"));
    EXPECT_TRUE(game.audio.isPlaying("b1"));
    // The third reel gets its symbols after a second instead of the usual 0.2 s, since two
    // scatters have landed. It brings none itself, and the fourth is back to 0.2 s.
    EXPECT_NEAR(game.until([&] { return game.theme().reel(3).ret().has_value(); }).count(), 1, kSlack);
    game.awaitLanding(3);
    EXPECT_FALSE(game.audio.isPlaying("b1"));
    EXPECT_NEAR(game.until([&] { return game.theme().reel(4).ret().has_value(); }).count(), 0.2, kSlack);
    game.playToRest();
    EXPECT_TRUE(game.audio.heard("n5-1") && game.audio.heard("n5-2"));
}

TEST(Reels, AnEmptyStopOrderStopsThemFromTheFirst) {
    Table game{themeId::Long};
    // With no order given, the reels must fall back to first, second, third and so on, and the
    // scatters must still cause the wait.
    game.theme().stopOrder.clear();
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{2, 3}, kScatter}}));
    game.spin();
    game.awaitResult();
    game.awaitLanding(1);
    EXPECT_NEAR(game.awaitLanding(2).count(), 0.2, kSlack);
    EXPECT_TRUE(game.shows("speedup"));
    game.awaitLanding(kReels);
    game.playToRest();
}

TEST(Reels, StopLandsThemAllWithoutAnticipation) {
    Table game{themeId::Long};
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{2, 3}, kScatter}}));
    game.spin();
    game.advance(0.5s);
    EXPECT_TRUE(game.showsPicture("stop.png"));
    // Tapped at 0.5 s, the reels land together soon after, and neither of the two sounds of the
    // slow reel is heard.
    game.tap("spin");
    EXPECT_LT(game.awaitEnd(), 1.1s);
    EXPECT_FALSE(game.audio.heard("b1") || game.audio.heard("n5-1"));
    game.playToRest();
}

TEST(Reels, WhatAColumnLacksComesFromTheReelsOwnFillers) {
    Table game{themeId::Long};
    game.queue(game.blank());
    game.server.edit("batch_spin", [](Json& reply) {
        Json& reels = reply["list"][0]["item_list"];
        // Reel 4 is sent two symbols and reel 5 no column whatever.
        reels[3] = {1, 2};
        reels.erase(4);
    });
    // The fillers are made 3s so that they can be recognised: reel 4 shows 1, 2, 3, 3 and reel 5
    // four 3s. The caches count from zero, the reels from one.
    for (const int reel : {4, 5}) game.ctl().caches[reel - 1].assign(1000, Symbol{3});
    game.spinToLanding();
    EXPECT_EQ(game.shown().column(4), (Column{1, 2, 3, 3}));
    EXPECT_EQ(game.shown().column(5), (Column{3, 3, 3, 3}));
    game.awaitEnd();
}

TEST(Reels, ColumnsFarLongerThanAMachineCanLandAreCutAndTheSpinEndsInItsUsualTime) {
    Table game{themeId::Long};
    const Coins before = game.coins() - game.ctl().totalBet();
    game.queue(game.blank());
    game.server.edit("batch_spin", [](Json& reply) {
        Json& board = reply["list"][0]["item_list"] = Json::array();
        // A reel that ran through all 1,000 symbols would take far longer than the ten seconds
        // allowed; what lands is cut to the rows of the machine.
        for (int reel = 1; reel <= kReels; ++reel) board.push_back(std::vector<int>(1000, reel));
        reply["list"][0]["total_win"] = 70;
    });
    game.spinToLanding();
    EXPECT_LT(game.awaitEnd(), 10s);
    game.advance(4s);
    EXPECT_EQ(game.coins(), before + 70);
    EXPECT_EQ(game.shown().column(1), Column(game.theme().row, Symbol{1}));
}

TEST(Reels, AMisshapenBoardStillLandsAndPays) {
    Table game{themeId::Long};
    const Coins before = game.coins() - game.ctl().totalBet();
    game.queue(game.blank());
    game.server.edit("batch_spin", [](Json& reply) {
        reply["list"][0].update(Json::parse(R"({"item_list": [[1, "../x", 99, 1, 2], [2], null], "total_win": 70,
            "win_lines": [{"line": 51, "count": 3}, {"line": 1, "count": 9}], "free_spins": 0, "bonus_game": 3})"));
    });
    game.spinToLanding();
    game.awaitEnd();
    game.advance(4s);
    EXPECT_EQ(game.coins(), before + 70);
    EXPECT_FALSE(game.ctl().freewin);
}

}  // namespace
}  // namespace valtoria
