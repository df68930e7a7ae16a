/*
 * Tests what happens between the landing of a spin and the moment the next may start: line wins,
 * big-win shows, jackpot, level-ups, the rating dialog and double experience. Results are queued
 * on the test server, and addKeys puts extra keys into the reply without the server's ledger
 * knowing. Most tests spin to the landing, look at the show while it runs and then let it play to
 * rest. Where money is checked, the stake is taken off first, so that the win alone makes the
 * difference.
 */
#include "native/storage/Preferences.h"
#include "src/Common/Fonts.h"
#include "src/UI/lobby/RateUsDailog.h"
#include "src/UI/play/LevelUpDialog.h"
#include "src/UI/play/SpinLayer.h"
#include "src/UI/play/SuperBigwinDialog.h"
#include "src/config/LevelCurve.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

/// Adds keys to the results on their way, behind the back of the server's ledger.
void addKeys(Table& game, const Json& keys) {
    // The keys are captured by value, because the edit runs when a reply goes out, after this
    // function has returned. They go into the first result of the batch.
    game.server.edit("batch_spin", [keys](Json& reply) { reply["list"][0].merge_patch(keys); });
}

// Feeds boards of one symbol per reel to the evaluator, with a line bet of 10. In the first case
// the wild stands in for a 3 and makes a run of three, which pays 25 × 10 = 250. In the third,
// three wilds at 100 are preferred to the run of four 8s they could also form. Scatters get
// nothing from a line even with a wild between them, and neither do two 5s.
TEST(LineEvaluation, PaysTheBestRunOfEachLine) {
    struct Case {
        Column line;
        std::vector<WinLine> wins;
        Coins pay;
    };
    // The empty braces set every row to zero, which is the one row these boards have.
    const std::array<PayLine, 1> bottomRow{};
    for (const auto& [line, wins, pay] : std::vector<Case>{
             {{"w", 3, 3, 5, 5}, {{1, 3, 3}}, 25},
             {{"w", "w", "s", 4, 4}, {{1, 2, "w"}}, 10},
             {{"w", "w", "w", 8, 7}, {{1, 3, "w"}}, 100},
             {{0, "w", "b", 0, 0}, {{1, 2, 0}}, 5},
             {{"s", "w", "s", "s", "s"}, {}, 0},
             {{5, 5, 6, 5, 5}, {}, 0},
         }) {
        const Board board{{line[0]}, {line[1]}, {line[2]}, {line[3]}, {line[4]}};
        const Wins found = evaluateLines(board, bottomRow, defaultPayTable(), 10);
        EXPECT_EQ(found.lines, wins) << toJson(board);
        EXPECT_EQ(found.coins, 10 * pay);
    }
    // Under a hostile server's bet, the win stops at the largest amount rather than growing on.
    const Board wilds{{"w"}, {"w"}, {"w"}, {8}, {7}};
    // Three wilds pay 100 times the bet, which would go beyond the largest amount.
    EXPECT_EQ(evaluateLines(wilds, bottomRow, defaultPayTable(), kLargestAmount).coins, kLargestAmount);
}

TEST(Pipeline, PaysAWinAndShowsItsLinesLongestFirst) {
    Table game{themeId::Long};
    const Coins win = 3 * game.ctl().totalBet();
    game.queue(
        game.blank(),
        {{"total_win", win},
         {"win_lines", {{{"line", 2}, {"count", 3}, {"symbol", 8}}, {{"line", 7}, {"count", 4}, {"symbol", 8}}}}});
    game.spinToRest();
    EXPECT_TRUE(game.audio.heard("n7"));
    for (const int line : {7, 2, 7}) {
        EXPECT_EQ(game.get("winLine").tag(), line);
        game.advance(3s);
    }
    EXPECT_EQ(game.text("footer/win"), COIN_PARSER(win));
}

TEST(Pipeline, AResultKeepsTheRecordsOfItsListsThatCanBeRead) {
    Table game{themeId::Long};
    // Each list holds one record that can't be read and one that can, so exactly one must be kept.
    const struct {
        const char* list;
        Json value;
        std::function<std::size_t(const SpinResult&)> kept;
    } cases[]{
        {"win_lines",
         {{{"line", "x"}}, {{"line", 2}, {"count", 3}, {"symbol", 8}}},
         [](const SpinResult& spin) { return spin.win_lines ? spin.win_lines->size() : 0; }},
        {"event_list",
         {{{"event", "x"}}, {{"event", 3}}},
         [](const SpinResult& spin) { return spin.event_list ? spin.event_list->size() : 0; }},
        {"levelup",
         {{{"level", "x"}}, {{"level", 5}}},
         [](const SpinResult& spin) { return spin.levelup ? spin.levelup->size() : 0; }},
    };
    for (const auto& [list, value, kept] : cases) {
        const Json result{{"total_win", 70}, {list, value}};
        EXPECT_EQ(kept(readSpinResult(Field(result), {})), 1U) << list;
    }

    const Coins before = game.coins() - game.ctl().totalBet();
    game.queue(game.blank(), {{"total_win", 70}, {"win_lines", cases[0].value}});
    game.spinToRest();
    EXPECT_EQ(game.coins(), before + 70) << "the result was played, not dropped";
    EXPECT_EQ(game.get("winLine").tag(), 2);
}

TEST(Pipeline, ShowsMegaThenBigAndDropsFiveOfAKind) {
    Table game{themeId::Long};
    game.queue(game.blank());
    addKeys(game, {{"mega_win", 1}, {"big_win", 1}, {"5ofakind", 1}});
    game.spinToLanding();
    EXPECT_TRUE(game.audio.heard("main1") && !game.audio.heard("main0"));
    // The two shows last 230 and 170 frames at 60 a second, and 0.8 s is added for each: about
    // 8.27 s in all. A third show for the five of a kind would make it longer.
    EXPECT_NEAR(game.awaitEnd().count(), (230 + 170) / 60.0 + 2 * 0.8, 0.06);
    EXPECT_TRUE(game.audio.heard("main0") && !game.audio.heard("main2"));
}

TEST(Pipeline, TheEighthBigWinAsksForARatingAndWaits) {
    Table game{themeId::Long};
    // With the stored counter at 7, the first spin ends by itself and the next one opens the
    // rating dialog.
    app().preferences().setInteger("rateus", 7);
    addKeys(game, {{"big_win", 1}});
    game.queue(game.blank());
    game.spinToLanding();
    game.awaitEnd();

    game.queue(game.blank());
    game.spinToLanding();
    game.await<RateUsDailog>();
    game.advance(10s);
    // Ten seconds later the spin is still open, so the dialog waits for the player and has no time
    // limit of that length.
    EXPECT_TRUE(game.ctl().spinning);
    game.playToRest();
}

TEST(Pipeline, AJackpotIsPaidWhenItsShowIsOver) {
    Table game{themeId::Long};
    const Coins before = game.coins() - game.ctl().totalBet();
    game.queue(game.blank());
    addKeys(game, {{"jackpot_win", 2'000'000}});
    game.spinToLanding();
    game.await<SuperBigwinDialog>();
    // The dialog is already showing the win, but the balance moves after it.
    EXPECT_EQ(game.coins(), before);
    game.robot.playToRest();
    EXPECT_EQ(game.coins(), before + 2'000'000);
}

TEST(Pipeline, LevelUpsComeOneAtATimeAndPayOnTheClaim) {
    Table game{themeId::Long, {.level = 1, .batchSize = 1}};
    // One point short of level 2, so that the next win of experience is sure to cross it. The
    // machine is entered again to fetch this state from the server.
    game.server.core().setUp({.experience = levelStart(2) - 1});
    game.restartAndEnter();
    game.robot.playToRest();
    const auto betsBefore = game.ctl().unlockBets;
    game.queue(game.blankWith({{{1, 1}, kDiamond}, {{2, 1}, kDiamond}, {{3, 2}, kDiamond}}));
    game.spinToLanding();
    const Json levels = game.server.lastReceived("batch_spin")["list"][0]["levelup"];
    // The test is about a queue of dialogs and would prove nothing with fewer than two levels.
    ASSERT_GE(levels.size(), 2U);

    game.await<LevelUpDialog>();
    EXPECT_EQ(game.all<LevelUpDialog>().size(), 1U);
    // The server's ledger already holds the rewards, while the player's balance gets them on the
    // claim.
    EXPECT_LT(game.coins(), game.server.core().ledger().coins);
    game.playToRest();
    EXPECT_EQ(game.ctl().unlockBets.back(), levels.back()["bet_per_line"]);
    EXPECT_GT(game.ctl().unlockBets.size(), betsBefore.size());
}

TEST(Pipeline, DoubleExperienceRunsOutAndTellsTheServer) {
    Table game{themeId::Long};
    const Coins before = User::getInstance().exp;
    game.queue(game.blank(), {{"double_diamonds", 120}});
    game.spinToLanding();
    EXPECT_TRUE(game.showsText("double exp left 02:00"));
    game.playToRest();
    game.queue(game.blank());
    game.spinToRest();
    // Two spins have brought four stakes of experience, so the spin that delivered the bonus
    // counts double as well.
    EXPECT_EQ(User::getInstance().exp, before + 4 * game.ctl().totalBet());

    // Being covered by another scene does not stop the clock.
    const auto above = create<Scene>();
    above->push();
    // Runs through the whole 120 s while the machine's scene is covered.
    game.advance(120s);
    above->pop();
    game.advance(1.1s);
    EXPECT_FALSE(game.shows("doubleExp"));
    game.queue(game.blank());
    game.spinToRest();
    EXPECT_EQ(game.lastSent("batch_spin")["end_double_diamonds"], 1);
    // The fifth stake is counted once, since the double time is over.
    EXPECT_EQ(User::getInstance().exp, before + 5 * game.ctl().totalBet());
}

/// The countdown is one line on the scene, under a dialog that opens over the machine.
TEST(Pipeline, TheDoubleExperienceCountdownIsOneLineUnderTheDialogs) {
    Table game{themeId::Greece};
    game.queue(game.blank(), {{"double_diamonds", 120}});
    game.spinToRest();
    game.shot("double-experience");
    const Label& countdown = game.get<Label>("doubleExp");
    EXPECT_EQ(countdown.worldPosition(), Vec2(100, 200));
    // Has the size of the same text set as one unbroken label, so it hasn't been wrapped.
    EXPECT_EQ(countdown.size(), FONTS::create(12, countdown.string(), 14)->size());

    game.tap("paytable");
    game.advance(1s);
    const auto drawn = game.all();
    // Finds the place of a node in the drawing order; a smaller number is drawn earlier and so
    // lies underneath.
    const auto order = [&](const Node& node) {
        return std::ranges::find(drawn, &node, [](const Handle<Node>& shown) { return shown.get(); }) - drawn.begin();
    };
    EXPECT_LT(order(countdown), order(game.get("tuo/left")));
}

}  // namespace
}  // namespace valtoria
