// The machines with a collect meter: Kitty, Dreams, Gold, Paris and Thor.

#include "engine/scene/ClipNode.h"
#include "src/Themes/kit/BoardCells.h"
#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/UI/bonus/BonusScene.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

constexpr Symbol kItem{"j"};

// One scatter on each of the first three reels, in different rows, as the trigger for free spins.
Board threeScatters(const Table& game) {
    return game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}, {{3, 3}, kScatter}});
}

TEST(Kitty, BowsFlyAsTheirReelLandsAndAFullMeterPaysAndEmpties) {
    Table game{themeId::Kitty};
    game.queue(game.blankWith({{{2, 1}, kItem}, {{2, 3}, kItem}}), {{"theme_jackpot_symbol_count", 2}});
    game.spin();
    game.awaitLanding(2);
    // The meter counts both bows as soon as reel 2 lands, but its text waits until they have flown
    // in.
    EXPECT_EQ(game.theme().meter->count, 2);
    EXPECT_EQ(game.text("itemNum"), "0/20");
    game.advance(1.4s);
    EXPECT_EQ(game.text("itemNum"), "2/20");
    EXPECT_EQ(game.audio.count("j1"), 1);
    game.playToRest();

    const Coins before = game.coins() - game.ctl().totalBet();
    // A single bow would bring the meter to 3. The jackpot fills it to 20 all the same, then pays
    // and empties it.
    game.queue(game.blankWith({{{4, 2}, kItem}}), {{"theme_jackpot_coins", 7000}});
    game.spinToLanding();
    game.until([&] { return game.text("itemNum") == "20/20"; });
    game.playToRest();
    EXPECT_EQ(game.coins(), before + 7000);
    EXPECT_EQ(game.text("itemNum"), "0/20");
    EXPECT_EQ(game.text("collectValue"), "0");
}

TEST(Kitty, AMeterLeftWithoutItsStateStillShowsThePoolItIsTold) {
    Table game{themeId::Kitty};
    // Without a target in the reply to entering, the theme still has its jackpot display but no
    // meter behind it.
    game.server.patch("enter_theme", {{"theme_jackpot_symbol_target", nullptr}});
    game.enter();
    ASSERT_TRUE(game.theme().collectJackpot && !game.theme().meter);

    game.queue(game.blankWith({{{2, 1}, kItem}}), {{"theme_jackpot_symbol_count", 5}, {"theme_jackpot_pool", 4000}});
    game.spinToRest();
    game.advance(1.5s);
    // The pool is shown as the result gives it, although no meter exists to count the bow.
    EXPECT_EQ(game.text("collectValue"), "4,000");
    EXPECT_FALSE(game.theme().meter) << "neither the bow nor the server's count loads it";

    const Coins before = game.coins() - game.ctl().totalBet();
    game.queue(game.blank(), {{"theme_jackpot_coins", 7000}});
    game.spinToLanding();
    game.playToRest();
    // The win is paid without a meter too, and the pool shown stays at its last value.
    EXPECT_EQ(game.coins(), before + 7000);
    EXPECT_EQ(game.text("collectValue"), "4,000");
}

TEST(Kitty, AMeterWinOfNothingTakesTheResultsCountAndPoolWithIt) {
    Table game{themeId::Kitty};
    const int count = game.theme().meter->count;
    // A jackpot of 0 coins is still present in the result, so the count and the pool beside it are
    // ignored as well.
    game.queue(game.blank(),
               {{"theme_jackpot_coins", 0}, {"theme_jackpot_symbol_count", count + 5}, {"theme_jackpot_pool", 123456}});
    game.spinToRest();
    game.advance(2s);
    EXPECT_EQ(game.theme().meter->count, count);
    EXPECT_NE(game.text("collectValue"), "123,456");
}

TEST(Kitty, ThreeGemsCountUpTheFreeSpins) {
    for (const auto& [gems, spins] : {std::pair{Json{5, 5, 5}, 32}, {Json{1, 2, 5}, 15}}) {
        Table game{themeId::Kitty};
        // Three gems to pick and 22 left over, all of them 3, fill the screen.
        const Json record{{"items", gems}, {"left_items", Json(22, 3)}};
        game.queue(threeScatters(game), {{"theme_kitty_free_spin_game", record}, {"free_spins", spins}});
        game.spinToLanding();
        game.await<BonusBaseDialog>();
        game.advance(2s);
        game.shot("gem-dialog");
        game.tap("button");
        game.await<BonusScene>();
        const auto scene = game.find<BonusScene>();

        for (const char* gem : {"fenjie1", "fenjie13", "fenjie20"}) {
            game.tap(gem);
            // Each gem gets 1.9 seconds in all, with a second tap in the middle of its turn that
            // must not count as a pick.
            game.advance(1s);
            game.tap("fenjie7");  // ignored while a gem turns
            game.advance(0.9s);
            game.shot(fmt::format("gem-{}-{}", spins, gem));
        }
        EXPECT_EQ(scene->win, spins);
        // In both cases the third gem is a 5, shown as 10.png. The gem fenjie7 shows 5.png, the
        // picture of a leftover 3, so the early taps on it picked nothing.
        EXPECT_TRUE(game.get<Sprite>("fenjie20").picture().ends_with("/10.png"));
        EXPECT_TRUE(game.get<Sprite>("fenjie7").picture().ends_with("/5.png"));

        game.await<FreeSpinDialog>();
        EXPECT_EQ(game.ctl().freespin, spins);
        EXPECT_EQ(game.audio.count("s1"), 1);
        game.playToRest();
        // The prize is free spins, which are already in the result of the spin, so no coins are
        // reported.
        EXPECT_EQ(game.server.count("collect_bonus_game_coins"), 0);
    }
}

TEST(Kitty, QuittingTheGemGameKeepsItsFreeSpins) {
    Table game{themeId::Kitty};
    game.queue(threeScatters(game), {{"theme_kitty_free_spin_game", {{"items", {1, 1, 1}}}}, {"free_spins", 10}});
    game.spinToLanding();
    game.await<BonusBaseDialog>();
    game.advance(2s);
    game.tap("button");
    // One gem of three is picked before the restart. The free spins don't depend on finishing the
    // game.
    game.tapWhenReady("fenjie4");

    game.restartAndEnter();
    EXPECT_TRUE(game.theme().inFreeSpins());
    game.playToRest();
    EXPECT_EQ(game.server.count("collect_bonus_game_coins"), 0);
}

TEST(Kitty, AGemGameWithTooFewGemsIsSkipped) {
    Table game{themeId::Kitty};
    // The game needs three gems and gets one, so the free spin dialog follows directly.
    game.queue(threeScatters(game), {{"theme_kitty_free_spin_game", {{"items", {1}}}}, {"free_spins", 1}});
    game.spinToLanding();
    game.await<FreeSpinDialog>();
    game.playToRest();
}

TEST(Dreams, PrincessAndPrinceInAFreeSpinWinOneHeart) {
    Table game{themeId::Dreams};
    const Board lovers = game.blankWith({{{1, 1}, 0}, {{5, 3}, 0}, {{4, 2}, kItem}});
    game.queue(lovers, {{"theme_jackpot_pool", 1500}});
    game.spinToLanding();
    // The same pair in an ordinary spin wins no heart.
    EXPECT_FALSE(game.shows("heart"));
    game.playToRest();
    game.advance(2s);
    EXPECT_EQ(game.text("collectValue"), "$1.50K");

    startFreeSpins(game, threeScatters(game), {lovers});
    game.awaitLanding();
    const auto princesses = cellsWith(game.theme(), 0);
    // One heart for each princess and one for the prince. The princesses are counted on the board,
    // so the check doesn't rely on which symbols a blank board holds.
    EXPECT_EQ(game.all("heart").size(), princesses.size() + 1);
    EXPECT_TRUE(game.theme().cellAt(1, 1).sprite().picture().ends_with("i_0_f.png"));
    game.advance(1.4s);
    game.shot("hearts");
    // The hearts keep the pipeline busy for 4.9 seconds after the landing, and 1.4 of them have
    // already passed.
    EXPECT_NEAR(game.awaitEnd().count(), 4.9 - 1.4, 0.05);
    EXPECT_EQ(game.text("itemNum"), "0/20");
    game.advance(0.2s);
    // Several princesses still add only one to the meter, and the text changes just after the
    // pipeline ends.
    EXPECT_EQ(game.text("itemNum"), "1/20");
    game.playToRest();
    // Once the free spins are over, the ordinary background is back.
    EXPECT_TRUE(game.theme().left->picture().ends_with("back_left.png"));
}

TEST(Dreams, ThePrinceSoundsAtEachShowingOfItsLine) {
    Table game{themeId::Dreams};
    game.queue(game.blankWith({{{1, 2}, 5}, {{2, 2}, "j"}, {{3, 2}, 5}}),
               {{"win_lines", {{{"line", 1}, {"count", 3}, {"symbol", 5}}}}, {"total_win", 100}});
    game.spinToRest();
    const int first = game.audio.count("theme23/audio/w2");
    EXPECT_GE(first, 1);
    // The line is shown about every three seconds, so two more showings fall into this time.
    game.advance(6.1s);
    EXPECT_EQ(game.audio.count("theme23/audio/w2"), first + 2);
}

TEST(Gold, CellsTurnWildBeforeTheWinAndTheFramedOneCollects) {
    Table game{themeId::Gold};
    const Coins before = game.coins() - game.ctl().totalBet();
    // Pairs of reel and row counted from 0: [2, 0] is reel 3, row 1 and [1, 1] is reel 2, row 2.
    // The last pair lies outside the board and must be passed over.
    const Json turned = Json::parse("[[2, 0], [1, 1], [7, 9]]");
    game.queue(game.blankWith({{{3, 1}, kDiamond}, {{2, 2}, kScatter}}),
               {{"symbol_update_to_wild", turned}, {"win_lines", Json::array()}, {"total_win", 500}});
    game.spinToLanding();
    game.advance(1.5s);
    game.shot("strike");
    // At 1.5 seconds the cell is still a diamond; it turns within the next 0.15.
    EXPECT_EQ(game.shown().at(3, 1), kDiamond);
    game.advance(0.15s);
    EXPECT_EQ(game.shown().at(3, 1), kWild);
    EXPECT_EQ(game.theme().board().at(2, 2), kWild);
    EXPECT_FALSE(game.theme().cellAt(3, 1).overlay());
    // The diamond and the scatter have become wilds, so neither may count as a special any more.
    EXPECT_TRUE(game.theme().specials().d.empty() && game.theme().specials().s.empty());
    // The coins wait until the cells have turned, though the result brought the total with it.
    EXPECT_EQ(game.coins(), before);

    game.advance(1.4s);
    EXPECT_EQ(game.coins(), before + 500);
    EXPECT_EQ(game.theme().meter->count, 1);
    EXPECT_EQ(game.audio.count("w2"), 1);
    game.playToRest();

    game.queue(game.blankWith({{{3, 1}, kWild}}));
    game.spinToRest();
    EXPECT_EQ(game.audio.count("j2"), 1);
}

TEST(Gold, TheFrameKeepsOneTipAndRestartsItsTime) {
    Table game{themeId::Gold};
    for (int touch = 0; touch < 2; ++touch) {
        // The second tap comes 1.9 seconds after the first and starts the time again. The tip is
        // still there 1.9 seconds after that tap and gone after 3.1.
        game.tap("jackpotFrame");
        game.advance(1.9s);
    }
    game.shot("gold-tip");
    EXPECT_EQ(game.all("tip").size(), 1u);
    game.advance(1.2s);
    EXPECT_FALSE(game.shows("tip"));
}

TEST(Paris, ATallWildIsCompletedOutsideTheWindow) {
    Table game{themeId::Paris};
    // The wild is three cells tall. In row 1 it lands as its last piece with two ahead of it; in
    // the next column it lands as its first, with two to follow.
    EXPECT_EQ(landColumn(game, {kWild, 5, 6}, 2, 0), (Strip{"w/1", "w/2", "w/3", "5", "6"}));
    EXPECT_EQ(landColumn(game, {5, 6, kWild}, 0, 2), (Strip{"5", "6", "w/1", "w/2", "w/3"}));
    EXPECT_EQ(landColumn(game, {kItem, kItem, 5}, 0, 0), (Strip{"j", "j", "5"}));
    // Two collected symbols landing together on one reel sound once.
    EXPECT_EQ(game.audio.count("j1"), 1);
}

TEST(Paris, TheWildsShowCoversAllOfIt) {
    Table game{themeId::Paris};
    // The window cuts both wilds: two pieces show in rows 1 and 2 of reel 2, and two in rows 2 and
    // 3 of reel 3.
    game.queue(game.blankWith({{{1, 2}, 0}, {{2, 1}, kWild}, {{2, 2}, kWild}, {{3, 2}, kWild}, {{3, 3}, kWild}}),
               {{"win_lines", {{{"line", 1}, {"count", 3}, {"symbol", 0}}}}, {"total_win", 10}});
    game.spinToLanding();
    game.advance(0.5s);
    game.shot("wild-win");
    std::vector<Vec2> shows;
    for (const auto& node : game.theme().animateNode().children()) {
        if (node.as<ClipNode>()) shows.push_back(node->position());
    }
    // Each show is centred on the middle piece of its whole wild, which is row 1 on reel 2 and row
    // 3 on reel 3. The row comes first in getCellPos.
    EXPECT_EQ(shows, (std::vector{game.theme().getCellPos(1, 2), game.theme().getCellPos(3, 3)}));
}

TEST(Paris, WildReelsButTheFirstAppearInFreeSpins) {
    Table game{themeId::Paris};
    Board board = game.blank();
    for (const int reel : {1, 2, 4}) board.setColumn(reel, Column(3, kWild));
    startFreeSpins(game, threeScatters(game), {board});
    game.awaitResult();
    // Reels 1, 2 and 4 are all wild, but the first is left out. The two that appear share one
    // sound.
    EXPECT_EQ(game.all("wildAppear").size(), 2u);
    EXPECT_EQ(game.audio.count("w2"), 1);
    game.advance(0.7s);
    game.shot("wild-appear");
    game.playToRest();
}

TEST(Thor, EveryScatterFliesWhileThePipelineWaits) {
    Table game{themeId::Thor};
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{1, 2}, kScatter}, {{4, 3}, kScatter}}));
    game.spinToLanding();
    // Thor collects scatters wherever they land: two from reel 1 and one from reel 4, though the
    // reels between have none.
    EXPECT_EQ(game.theme().meter->count, 3);
    EXPECT_NEAR(game.awaitEnd().count(), 1.3, 0.05);
    EXPECT_EQ(game.audio.count("j1"), 1);
    game.tap("shangceng");
    EXPECT_TRUE(game.showsText("Collect 100 Mjollnirs\n& Win Thor Jackpot!"));
}

TEST(Thor, FourScattersWithoutAGapAnticipate) {
    Table game{themeId::Thor};
    const auto anticipates = [&](RowsByReel scatters, int reel) {
        // Only the scatters are filled in; the other specials keep their defaults.
        return game.theme().info().anticipation(reel, {.s = std::move(scatters)});
    };
    EXPECT_TRUE(anticipates({{1, {1, 2}}, {2, {2, 3}}}, 3));
    // Reel 3 has no scatter, so the chain is broken before reel 4.
    EXPECT_FALSE(anticipates({{1, {1, 2}}, {2, {2, 3}}}, 4));
    // Three scatters are one too few, even without a gap.
    EXPECT_FALSE(anticipates({{1, {1, 2}}, {2, {2}}}, 3));
    // Six scatters don't help when reel 2 has none.
    EXPECT_FALSE(anticipates({{1, {1, 2, 3}}, {3, {1, 2, 3}}}, 4));
}

}  // namespace
}  // namespace valtoria
