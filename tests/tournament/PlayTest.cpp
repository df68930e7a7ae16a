/*
 * Plays whole tournaments against a server that runs inside the test, from entering through spins,
 * stars and free spins to the final dialog and the prize. Time is moved forward through the
 * server's clock, or the tournament is ended on the server alone so that the client learns of it
 * from a refused spin. Coins shown on screen are compared with the server's ledger, and the
 * robot's mismatch text must stay empty. The fixture has already entered a tournament of ten
 * minutes and come to rest when a test body starts.
 */
#include "engine/scene/ProgressBar.h"
#include "server/tournaments/Schedule.h"
#include "src/Controllers/tournament/TournamentControl.h"
#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "src/UI/play/LevelUpDialog.h"
#include "src/UI/play/PlayScene.h"
#include "src/UI/tournament/TourLobbyScene.h"
#include "src/UI/tournament/TourNimboDialog.h"
#include "src/UI/tournament/TourPanel.h"
#include "src/config/LevelCurve.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

class TourPlay : public testing::Test {
protected:
    static constexpr auto kLength = 10min;

    TourPlay() {
        game.back();
        game.await<LobbyScene>();
        // The table starts on the ordinary machine, so the constructor goes back to the lobby and
        // walks into a tournament from there.
        enterNewTournament();
        game.playToRest();
    }

    void enterNewTournament() {
        // Replaces the stored id, so the helpers that move or end the tournament act on the latest
        // one.
        id = server::startTournament(game.server.core().server(), themeId::Long, kLength);
        game.robot.walkToTournament(id);
    }

    // A reference cast throws std::bad_cast if the running control is not a tournament's, so a
    // test in the wrong scene fails at once.
    TournamentControl& ctl() { return dynamic_cast<TournamentControl&>(game.ctl()); }
    std::string ownStars() { return ctl().tourPanel->selfInfo->starCount->string(); }
    server::Ledger ledger() { return game.server.core().ledger(); }

    void skipUntilLeft(std::chrono::seconds left) {
        const auto end = server::tournamentOf(game.server.core().server(), id).end.time_since_epoch();
        // Skips whatever lies beyond the wanted rest. With 9:30 to go and `left` of 1 second, the
        // clock moves by 9:29.
        game.skipTime(end - game.server.clock().now() - left);
    }

    /// Ends it for the server alone: the client's countdown goes on.
    void endUnannounced() { server::setTournamentTimeLeft(game.server.core().server(), id, 0s); }

    void queueFreeSpins(int spins) {
        game.queue(game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}, {{3, 3}, kScatter}}),
                   {{"free_spins", spins}});
    }

    /// Wins free spins, plays the first of them for a win of 4000, and has the server end the tournament before the
    /// next.
    void cutOffFreeSpins(int awarded) {
        queueFreeSpins(awarded);
        // The empty win_lines keeps the client from looking for lines of its own; the win is the
        // 4000 alone.
        game.queue(game.blank(), {{"total_win", 4000}, {"win_lines", Json::array()}});
        game.spin();
        // The trigger and the first free spin make two. Ending only after the server has booked
        // the second means that the next request is the one refused.
        game.until([&] { return ledger().spins == 2; });
        endUnannounced();
        game.await<TourNimboDialog>();
    }

    void pushStatus(int secondsLeft, const std::vector<std::string>& ids) {
        Json users = Json::array();
        for (const std::string& user : ids) {
            // The size is read before the new entry is added, so ranks start at 4 and rise by one:
            // the first user gets 4, the second 5.
            users.push_back({{"user_id", user}, {"tournament_stars", 7}, {"tournament_rank", users.size() + 4}});
        }
        game.server.push("tournament_status", {{"tournament_time_left", secondsLeft}, {"tournament_users", users}});
        game.frame();
    }

    Table game{themeId::Long};
    std::int64_t id = 0;
};

TEST_F(TourPlay, RunsFromTheLobbyToTheCollectedPrize) {
    const Coins bet = ctl().totalBet();
    game.tap("bet");
    game.tap("lines");
    // Neither button may change the stake inside a tournament.
    EXPECT_EQ(ctl().totalBet(), bet);
    EXPECT_THAT(game.theme().keys,
                testing::AllOf(testing::Contains(Symbol("q")), testing::Not(testing::Contains(kDiamond))));
    game.queue(game.blank(), {{"tournament_stars", {{"diamond_star", 5000}}}});
    game.spinToRest();
    game.tap("more");
    // Leaves time for a status that puts the new stars on the ladder.
    game.advance(12s);
    EXPECT_EQ(game.text("user1/rank") + " " + game.text("user1/stars"), "1 5000");
    game.shot("tour-ladder");

    skipUntilLeft(1s);
    game.await<TourNimboDialog>();
    EXPECT_TRUE(game.showsText(" Tournament has ended."));
    game.advance(7s);
    // The countdown and the server both report the end, and together they may open just one
    // dialog.
    ASSERT_EQ(game.all<TourNimboDialog>().size(), 1);
    // Taken before the first dialog is closed, so the difference checked later covers the whole
    // way to the claimed prize.
    const Coins before = game.coins();
    game.tap("ok");
    game.await<TourLobbyScene>();
    game.advance(0.8s);
    game.shot("tour-lobby");
    game.await<TourNimboDialog>();
    EXPECT_TRUE(game.showsText("You have placed No. 1 in \nLUCKY DRAGON Tournament."));
    const std::string prize = game.text("beituo/prize");
    game.advance(1s);
    game.shot("tour-prize");
    game.tap("claim");
    game.tap("history");
    game.advance(2_frames);
    EXPECT_EQ(COIN_PARSER(game.coins() - before), prize);
    EXPECT_EQ(game.text("table/prize"), prize);
    EXPECT_EQ(game.coins(), ledger().coins);
}

TEST_F(TourPlay, StarSymbolsFlyToThePanelBeforeTheWinIsPaid) {
    game.queue(game.blankWith({{{1, 2}, "q"}, {{3, 4}, "q"}, {{5, 1}, "o"}}),
               {{"total_win", 70}, {"win_lines", Json::array()}});
    game.spinToLanding();
    const Coins before = game.coins();
    const auto isStar = [](const auto& sprite) { return sprite->picture() == "tournaments/star.png"; };
    // One sprite flies for each star: the two q cells and the o cell are worth 11 together.
    EXPECT_EQ(std::ranges::count_if(game.all<Sprite>(), isStar), 11);
    // The symbol's cell is hidden while its stars are under way and has to be visible again once
    // they are counted.
    EXPECT_FALSE(game.theme().cellAt(3, 4).isVisible());
    game.advance(50_frames);
    EXPECT_EQ(ownStars(), "0");
    game.shot("tour-stars");

    // 50 frames have already passed, so the win is paid about 95 frames after landing, and by then
    // the panel has the 11 stars.
    EXPECT_NEAR(game.until([&] { return game.coins() > before; }).count(), frames(45).count(), 0.04);
    EXPECT_EQ(ownStars(), "11");
    EXPECT_TRUE(game.theme().cellAt(3, 4).isVisible());
    game.playToRest();
}

TEST_F(TourPlay, WinsAndFeaturesWearABadgeAndCountOnce) {
    const std::pair<const char*, const char*> cases[]{{"fiveOfAKind", "plus10.png"},
                                                      {"bigWin", "plus20.png"},
                                                      {"megaWin", "plus50.png"},
                                                      {"freeSpins", "plus50.png"},
                                                      {"bonus", "plus50.png"}};
    for (const auto& [feature, badge] : cases) {
        game.server.core().forceFeature(feature);
        // Forgets the sounds of the previous case, so the check below concerns this spin alone.
        game.audio.clear();
        game.spin();
        game.until([&] { return game.showsPicture(badge); });
        game.advance(1.1s);
        game.shot(fmt::format("tour-{}", feature));
        EXPECT_FALSE(game.audio.heard("main0") || game.audio.heard("main1") || game.audio.heard("main2"));
        game.playToRest();
        // Both totals grow from case to case. A feature counted twice in the panel would leave it
        // ahead of the control's own tally.
        EXPECT_EQ(ownStars(), std::to_string(ctl().tournament_stars)) << feature;
    }
}

TEST_F(TourPlay, AResultWithoutStarsDoesNotCountTheLastOnesAgain) {
    game.queue(game.blank(), {{"big_win", 1}, {"tournament_stars", {{"big_win", 33}}}});
    game.spinToLanding();
    EXPECT_TRUE(game.showsText("+33"));
    game.playToRest();

    // Removes the field from the second reply. If the client kept the stars of the last result,
    // the tally would become 66 instead of staying at 33.
    game.server.edit("batch_spin", [](Json& reply) { reply["list"][0].erase("tournament_stars"); });
    game.queue(game.blank(), {{"big_win", 1}});
    game.spinToLanding();
    game.awaitEnd();
    EXPECT_EQ(ctl().tournament_stars, 33);
}

TEST_F(TourPlay, ASpinThatRunsAtTheEndIsPaidAndCounts) {
    skipUntilLeft(2s);
    game.queue(game.blankWith({{{2, 2}, "p"}}), {{"total_win", 900}, {"win_lines", Json::array()}, {"big_win", 1}});
    // One stake and one win: the held button starts auto spin, and a second spin after the end
    // would break this sum.
    const Coins expected = game.coins() - ctl().totalBet() + 900;
    game.hold("spin", 0.7s);
    game.advance(4s);
    EXPECT_EQ(game.text("tourPanel/time"), "00:00:00");
    // The clock has run out but the spin has not finished, so the end has to wait for it.
    EXPECT_FALSE(game.shows<TourNimboDialog>());

    game.await<TourNimboDialog>();
    game.advance(10s);
    EXPECT_EQ(game.coins(), expected);
    // 20 for the big win, as on its badge, and 3 for the single p symbol.
    EXPECT_EQ(ctl().tournament_stars, 23);
    EXPECT_EQ(game.robot.mismatch(), "");
    game.robot.sitOutTournament();
    // Sitting out the rest brings the tournament's prize, on top of the spin's own win.
    EXPECT_GT(game.coins(), expected);
    EXPECT_EQ(game.coins(), ledger().coins);
}

TEST_F(TourPlay, ALevelUpThatTheEndCoversIsStillPaid) {
    // One point short of the next level, so the single spin is enough to reach it.
    game.server.core().setUp({.experience = levelStart(User::getInstance().level + 1) - 1});
    skipUntilLeft(2s);
    game.queue(game.blank());
    game.hold("spin", 0.7s);
    game.await<LevelUpDialog>();
    // The end dialog arrives while the level-up dialog is still open and has not paid its bonus.
    game.await<TourNimboDialog>();
    game.advance(3s);
    game.shot("tour-end-over-level-up");
    game.tap("ok");
    game.await<TourLobbyScene>();
    game.advance(1s);
    EXPECT_EQ(game.robot.mismatch(), "") << "the level's bonus is paid as its dialog leaves with the scene";
}

TEST_F(TourPlay, AForcedStopKeepsTheStakeAndTheAutoSpin) {
    const Coins before = game.coins();
    endUnannounced();
    game.hold("spin", 0.7s);
    // Long enough for auto spin to try again or for a second dialog to open; neither may happen.
    game.advance(15s);
    EXPECT_EQ(game.all<TourNimboDialog>().size(), 1);
    EXPECT_EQ(game.server.count("batch_spin"), 1);
    EXPECT_FALSE(ctl().spinning);
    // The refused spin ends, but the player's choice of auto spin is kept.
    EXPECT_TRUE(ctl().autoSpin);
    EXPECT_EQ(game.coins(), before - ctl().totalBet());
    EXPECT_EQ(game.robot.mismatch(), "");
}

TEST_F(TourPlay, AForcedStopOnTheLastFreeSpinCollectsTheRunsTotal) {
    cutOffFreeSpins(2);
    game.tapWhenReady("group2/collect");
    game.until([&] { return !ctl().freewin; });
    // The trigger, the first free spin and the refused last one. A run of two has nothing left
    // over, so the message about remaining spins must not appear.
    EXPECT_EQ(game.server.count("batch_spin"), 3);
    EXPECT_EQ(ctl().freespin, 0);
    EXPECT_FALSE(game.showsText("You still have"));
    EXPECT_EQ(game.robot.mismatch(), "") << "the total is paid";
}

TEST_F(TourPlay, FreeSpinsThatAreCutOffWaitForTheNextTournament) {
    cutOffFreeSpins(5);
    game.advance(10s);
    // Of five spins one was played and one was cut off, which leaves three.
    EXPECT_TRUE(game.showsText("You still have 3 free spins to use in the next tournament."));
    EXPECT_EQ(game.server.count("batch_spin"), 3);
    EXPECT_EQ(ledger().freeSpins, 3) << "the spin that was cut off has used one";
    game.shot("tour-end");

    game.robot.sitOutTournament();
    game.back();
    enterNewTournament();
    // Exactly the three spins left over. They start by themselves after entry, so playing to rest
    // uses them up.
    for (int spin = 0; spin < 3; ++spin) game.queue(game.blank());
    const Coins before = ledger().coins;
    game.playToRest();
    // The trigger, the first free spin and these three. The refused one was never booked.
    EXPECT_EQ(ledger().spins, 5);
    // Blank free spins neither win nor cost a stake.
    EXPECT_EQ(game.coins(), before);
}

TEST_F(TourPlay, ASecondEntryKeepsTheStarsAndOneAfterTheEndShowsIt) {
    game.queue(game.blankWith({{{2, 2}, "p"}}));
    game.spinToRest();
    // Resuming enters the same tournament again. The 3 stars of the p symbol must be neither lost
    // nor added a second time.
    kovi::scene()->onResume();
    game.advance(2s);
    game.playToRest();
    EXPECT_EQ(ownStars(), "3");

    endUnannounced();
    kovi::scene()->onResume();
    // This time the entry itself finds the tournament over and has to open the dialog without a
    // spin.
    game.await<TourNimboDialog>({}, 2s);
}

TEST_F(TourPlay, AStatusPushedBeforeTheEntryReplyIsFollowed) {
    game.back();
    game.await<LobbyScene>();
    game.server.hold("enter_tournament_theme");
    id = server::startTournament(game.server.core().server(), themeId::Long, kLength);
    // Walks in by hand, because the held reply leaves the entry unfinished at this point.
    game.tapWhenReady("tournaments");
    game.tapWhenReady(fmt::format("tournament{}", id));
    game.until([] { return static_cast<bool>(PlayScene::runningControl()); });
    // The player is second in the list, so the panel must already know its own row, user2,
    // although the entry reply has not come.
    pushStatus(30, {"a", *User::getInstance().user_id});
    const TourPanel& panel = *ctl().tourPanel;
    EXPECT_TRUE(panel.selfInfo && panel.selfInfo->name() == "user2");
    game.server.push("batch_spin", {{"tournament_finished", 1}, {"list", Json::array()}});
    game.server.release("enter_tournament_theme");
    game.playToRest();
    EXPECT_FALSE(game.shows<TourNimboDialog>()) << "a late answer to the last tournament's spin ends nothing";
    EXPECT_EQ(game.robot.mismatch(), "");
}

TEST_F(TourPlay, ThePanelFollowsTheStatus) {
    game.advance(2s);
    endUnannounced();
    TourPanel& panel = *ctl().tourPanel;
    const std::string self = *User::getInstance().user_id;
    ASSERT_TRUE(panel.isSlidIn());
    EXPECT_FALSE(game.canTap("star_back"));

    pushStatus(30, {"a", self});
    EXPECT_EQ(panel.selfInfo->name(), "user2");
    EXPECT_FALSE(game.shows("user3"));
    // 30 of the 600 seconds at entry make 5 percent.
    EXPECT_NEAR(game.get<ProgressBar>("tourPanel/progress").percent(), 5, 0.1);
    // The bar's scale is the time left at entry, which a later status may exceed.
    for (const auto& [left, percent] : {std::pair{1200, 100}, {-5, 0}}) {
        pushStatus(left, {"a", self});
        EXPECT_EQ(game.get<ProgressBar>("tourPanel/progress").percent(), percent) << left;
    }
    pushStatus(30, {"a", self});
    EXPECT_EQ(panel.getSelfPosition(), panel.selfInfo->star->worldPosition());

    // The player is missing from this status, so no row is their own any more. Setting 99 stars
    // must leave user2, now somebody else, at 7.
    pushStatus(30, {"a", "b", "c"});
    panel.setSelfStars(99);
    EXPECT_EQ(game.text("user2/stars"), "7");
    EXPECT_FALSE(game.showsPicture("selfback.png"));

    game.tap("switch");
    game.advance(5.1s);
    // 5.1 seconds after a status of 30, the panel's own countdown stands at 25.
    EXPECT_EQ(game.text("tourPanel/time"), "00:00:25");
    EXPECT_TRUE(game.canTap("star_back"));
    game.shot("tour-panel-out");
    game.tap("lobby");
    game.await<TourLobbyScene>({}, 1s);
}

}  // namespace
}  // namespace valtoria
