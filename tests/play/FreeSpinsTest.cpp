/*
 * Scripts runs of free spins by queueing results on the test server, then lets the machine play
 * them and checks money, counters and dialogs. A run opens with a three-scatter board that carries
 * free_spins, and its wins gather in freewin until the player collects the total. The order of the
 * queue is the order of the spins, so the award has to be queued before the wins that belong to
 * its run. Gift runs come from a patched enter_theme reply, which takes effect when the machine is
 * entered again.
 */
#include "engine/effects/GridNode.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "src/UI/play/SuperBigwinDialog.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

// The scatters lie on three different reels; the other cells come from the blank board.
Board threeScatters(const Table& game) {
    return game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}, {{3, 3}, kScatter}});
}

void queueAward(Table& game, int spins) {
    game.queue(threeScatters(game), {{"free_spins", spins}});
}

// The empty win_lines list gives a win that has an amount but no line to show.
void queueWin(Table& game, Coins win) {
    game.queue(game.blank(), {{"total_win", win}, {"win_lines", Json::array()}});
}

// The collect button becomes tappable once the run is over. The long limit leaves room for a run
// that plays by itself at normal speed.
void awaitRunTotal(Table& game) {
    game.until([&] { return game.canTap("group2/collect"); }, 120s);
}

TEST(FreeSpins, RunByThemselvesAndArePaidAtTheEnd) {
    Table game{themeId::Long};
    const Coins bet = game.ctl().totalBet();
    // Just the opening spin costs a stake, so it is taken off once here.
    const Coins before = game.coins() - bet;
    queueAward(game, 2);
    queueWin(game, 20 * bet);
    // The second award falls inside the run and lengthens it: one paid spin, two awarded and one
    // more make the four spins in the ledger.
    queueAward(game, 1);
    queueWin(game, 4 * bet);
    game.spinToLanding();
    EXPECT_NEAR(game.until([&] { return game.shows<FreeSpinDialog>(); }).count(), 2.75, 0.06);
    EXPECT_NEAR(game.until([&] { return game.ctl().spinning; }).count(), 5, 0.06);
    EXPECT_TRUE(game.audio.isPlaying("s0") && game.showsPicture("floor2.png"));
    // The request goes out a frame after the spin starts, so lastSent would be too early without
    // this.
    game.frame();
    EXPECT_EQ(game.lastSent("batch_spin")["free_spins"], 1);

    awaitRunTotal(game);
    EXPECT_EQ(game.coins(), before);
    EXPECT_EQ(game.server.core().ledger().spins, 4);
    game.advance(1.1s);
    // The board that opened the run is back behind the total, in place of the last free spin's.
    EXPECT_EQ(game.shown(), threeScatters(game));
    EXPECT_FALSE(game.audio.isPlaying("s0") || game.showsPicture("floor2.png"));

    game.tapWhenReady("group2/collect");
    game.await<SuperBigwinDialog>();
    EXPECT_EQ(game.coins(), before);
    game.playToRest();
    // 20 bets and 4 bets are credited together, after the big-win dialog that follows the collect.
    EXPECT_EQ(game.coins(), before + 24 * bet);
    EXPECT_TRUE(game.canTap("bet"));
}

TEST(FreeSpins, TheCounterShakesWithTheReelsAndSlidesUpFromBehindTheFooter) {
    for (const int machine : {themeId::Long, themeId::Oz}) {
        Table game{machine};
        const Node& counter = *game.theme().freeSpinNode;
        EXPECT_EQ(counter.parent().get(), game.theme().shakyNode.get());
        EXPECT_EQ(counter.position(), Vec2(kDesignCenter.x, 55));
        EXPECT_EQ(game.theme().freeSpinLabel->position(), Vec2(175, 16));
        queueAward(game, 2);
        game.spinToLanding();
        // Of two awarded spins one has started, which leaves 1 on the counter. The further second
        // gives the slide from 55 to 87 time to finish.
        game.until([&] { return game.ctl().freespin == 1; });
        game.advance(1s);
        EXPECT_TRUE(counter.isShown());
        EXPECT_EQ(counter.position(), Vec2(kDesignCenter.x, 87));
        game.shot(fmt::format("free-spin-counter-{}", machine));
        game.playToRest();
        EXPECT_EQ(counter.position(), Vec2(kDesignCenter.x, 55));
    }
}

TEST(FreeSpins, ResumeAfterAQuitAtTheirOwnBet) {
    Table game{themeId::Long};
    // The bet is changed before the run, so that the check after the restart has a chosen bet to
    // find again.
    game.tap("bet");
    const Coins bet = game.ctl().lineBet();
    queueAward(game, 3);
    for (int spin = 0; spin < 3; ++spin) queueWin(game, 500);
    game.spin();
    game.until([&] { return game.ctl().freewin == 500; });

    game.restartAndEnter();
    EXPECT_TRUE(game.ctl().spinning);
    // Three were awarded. The first was won before the quit, the second is spinning now, and one
    // remains.
    EXPECT_EQ(game.ctl().freespin, 1);
    EXPECT_EQ(game.ctl().lineBet(), bet);
    game.playToRest();
}

TEST(FreeSpins, NoSpinStartsWhileTheRunIsCollected) {
    Table game{themeId::Long};
    queueAward(game, 1);
    queueWin(game, 500);
    game.queue(game.blank());
    game.spin();
    game.until([&] { return game.ctl().freewin && game.ctl().spinning && game.canTap("spin"); });
    game.awaitResult();
    game.awaitLanding(4);
    // The button goes down during the last landing and stays down until the total is shown, so its
    // release falls into the collecting. Neither that nor a direct spin() may start the reels.
    game.press("spin");
    awaitRunTotal(game);
    game.release();
    game.ctl().spin();
    EXPECT_FALSE(game.ctl().spinning);

    // A player quick enough to spin before the opening board is back.
    game.tapWhenReady("group2/collect");
    game.spin();
    game.playToRest();
    EXPECT_EQ(game.shown(), game.blank());
}

TEST(FreeSpins, AnEventsStepWaitsForThePayoutAndTheGiftOffer) {
    Table game{themeId::Long};
    game.server.patch("enter_theme", {{"gift_freespin", {{"giftid", 7}, {"free_spins", 5}}}});
    game.enter();
    queueAward(game, 1);
    queueWin(game, 500);
    game.spin();
    awaitRunTotal(game);
    bool hasRun = false;
    // The step is pushed while the total waits to be collected. It must still be waiting when the
    // gift offer can be answered, although freewin is back to zero by then.
    game.ctl().pushEventIntoStack([&] { hasRun = true; });

    game.tapWhenReady("group2/collect");
    game.until([&] { return game.canTap("group3/later"); });
    EXPECT_FALSE(hasRun || game.ctl().freewin);
    game.playToRest();
    EXPECT_TRUE(hasRun);
}

TEST(FreeSpins, AGiftAcceptedInPlayStartsItsOwnRun) {
    Table game{themeId::Long};
    game.server.patch("enter_theme", {{"gift_freespin", {{"giftid", 7}, {"free_spins", 5}}}});
    game.server.answer("collect_gift_freespin", [&](const Json&) {
        // The reply names a balance of 1, which the last check tells apart from the balance the
        // player really has.
        return Json{
            {"request_theme_id", -1}, {"coins", 1}, {"free_spins", 5}, {"lines", 50}, {"bet", game.ctl().lineBet()}};
    });
    game.enter();
    queueAward(game, 1);
    queueWin(game, 500);
    game.spin();
    awaitRunTotal(game);
    game.tapWhenReady("group2/collect");
    game.tapWhenReady("group3/yes");
    game.until([&] { return game.ctl().spinning; });

    EXPECT_EQ(game.lastSent("collect_gift_freespin"), (Json{{"theme_id", -1}, {"giftid", 7}}));
    // Five spins were given and the first is already turning.
    EXPECT_EQ(game.ctl().freespin, 4);
    EXPECT_GT(game.coins(), 1);
}

}  // namespace
}  // namespace valtoria
