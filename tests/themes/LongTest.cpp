/*
 * Plays the pick game that three bonus symbols open: a dialog, a screen of numbered items, then a
 * report of the coins won and a result dialog. Prizes come in the order of the list, whichever
 * item is tapped, until an end, an all or the last item. Further tests cover symbols on reels
 * where they don't belong and a game interrupted by a restart.
 */
#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/UI/bonus/BonusResumeDialog.h"
#include "src/UI/bonus/BonusScene.h"
#include "tests/support/Table.h"
#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

/// Plays a spin that wins this pick game, up to its pick screen.
void reachPicks(Table& game, const Json& items, const Json& left = nullptr) {
    Json record{{"count", 12}, {"items", items}};
    // Left out rather than sent as null when the caller gives no items for the end of the game.
    if (!left.is_null()) record["left_items"] = left;
    game.queue(game.blankWith({{{1, 1}, kBonus}, {{2, 1}, kBonus}, {{3, 1}, kBonus}}), {{"bonus_game", record}});
    game.spinToLanding();
    game.await<BonusBaseDialog>();
    game.advance(1.5s);
    game.tap("button");
    game.await<BonusScene>();
}

void pick(Table& game, std::string_view item) {
    game.tap(item);
    // Gives the item time to turn before the caller taps the next one.
    game.advance(50_frames);
}

TEST(Long, MisplacedSymbolsLandAsOrdinaryOnes) {
    Table game{themeId::Long};
    game.queue(
        game.blankWith({{{1, 1}, kWild}, {{2, 2}, kWild}, {{3, 3}, kScatter}, {{4, 1}, kScatter}, {{5, 2}, kBonus}}));
    game.spinToLanding();

    const Board shown = game.shown();
    EXPECT_EQ(shown.at(2, 2), kWild);
    EXPECT_EQ(shown.at(3, 3), kScatter);
    // A wild on reel 1, a scatter on reel 4 and a bonus symbol on reel 5 are replaced by numbers,
    // while the wild on reel 2 and the scatter on reel 3 stay.
    for (const auto [reel, row] : {CellRef{1, 1}, {4, 1}, {5, 2}}) EXPECT_TRUE(shown.at(reel, row).isNumber());
    EXPECT_GT(game.theme().cellAt(3, 3).zOrder(), game.theme().cellAt(3, 2).zOrder());
}

TEST(Long, PicksRunUntilEndAndArePaidOnce) {
    Table game{themeId::Long};
    const Coins before = game.coins() - game.ctl().totalBet();
    reachPicks(game, {500, "2 picks", 200, "end", 900});
    // These taps uncover 500, 2 picks and 200, and the next one the end: 700 coins. The 900 behind
    // the end is neither shown nor paid.
    for (const char* item : {"003", "007", "012"}) pick(game, item);
    game.shot("long-picks");
    pick(game, "001");

    EXPECT_EQ(game.lastSent("collect_bonus_game_coins")["bonus_game_coins"], 700);
    EXPECT_FALSE(game.showsText("$900"));
    game.playToRest();
    EXPECT_EQ(game.coins(), before + 700);
    EXPECT_EQ(game.server.count("collect_bonus_game_coins"), 1);
}

TEST(Long, ThePicksLeftAreCountedOutOfSight) {
    Table game{themeId::Long};
    reachPicks(game, {500, 700, "end"});
    game.frame();
    EXPECT_EQ(hiddenPicksLeft(game), "12");
    pick(game, "003");
    EXPECT_EQ(hiddenPicksLeft(game), "11");
    game.playToRest();
}

TEST(Long, AllWinsTheRestOfTheList) {
    Table game{themeId::Long};
    reachPicks(game, {100, "all", 300, 400});
    pick(game, "001");
    // The second pick is the all, which adds 300 and 400 to the 100 already won.
    pick(game, "002");
    game.shot("long-picks-all");
    EXPECT_TRUE(game.showsText("$300") && game.showsText("$400"));
    EXPECT_EQ(game.lastSent("collect_bonus_game_coins")["bonus_game_coins"], 800);
    game.await<BonusBaseDialog>();
    game.advance(5s);
    game.shot("long-picks-result");
    EXPECT_FALSE(game.shows<BonusScene>());
    EXPECT_TRUE(game.showsText("$800"));
    game.playToRest();
}

TEST(Long, WordsAreDrawnAtTwoFifthsOfTheNumbersSizeOnTheItemsLeftToo) {
    Table game{themeId::Long};
    reachPicks(game, {100, "end"}, {"2 picks", 300, "all", "end"});
    pick(game, "001");
    pick(game, "002");
    game.advance(0.2s);
    game.shot("long-words");
    int words = 0;
    for (const auto& sprite : game.all<Sprite>()) {
        const std::string& picture = sprite->picture();
        const auto isWord = [&](const char* word) { return picture.ends_with(fmt::format("bonusgame/{}.png", word)); };
        if (!isWord("end") && !isWord("2picks") && !isWord("all")) continue;
        ++words;
        // Numbers are drawn at a scale of 1.9, so words come to 0.76.
        EXPECT_NEAR(sprite->scale().x, 0.4 * 1.9, 0.01) << picture;
    }
    EXPECT_EQ(words, 4) << "the one revealed, and three of the items left";
    game.playToRest();
}

TEST(Long, ThePicksEndWhenNoItemIsLeft) {
    Table game{themeId::Long};
    // Parentheses make an array of eleven tens; braces would make one of the two numbers 11 and
    // 10. With the words put in front there are twelve items and no end.
    Json items(11, 10);
    items.insert(items.begin(), "2 picks");
    reachPicks(game, items);
    game.playToRest();
    // Eleven tens are paid, and the 2 picks item adds no coins.
    EXPECT_EQ(game.lastSent("collect_bonus_game_coins")["bonus_game_coins"], 110);
}

TEST(Long, AGameCutShortIsPlayedOnOrPaid) {
    for (const bool playOn : {true, false}) {
        Table game{themeId::Long};
        const Coins before = game.coins() - game.ctl().totalBet();
        // Two picks are made before the restart. Playing on uncovers 300 and then the end, and
        // closing the dialog pays the same 600. The ones behind the end must not count.
        reachPicks(game, {100, 200, 300, "end", 1, 1, 1, 1, 1, 1, 1, 1});
        pick(game, "004");
        pick(game, "005");

        game.restartAndEnter();
        game.await<BonusResumeDialog>();
        game.tapWhenReady(playOn ? "play" : "close");
        game.advance(0.5s);
        EXPECT_EQ(game.shows<BonusScene>(), playOn);
        EXPECT_FALSE(game.shows("004"));
        game.playToRest();
        EXPECT_EQ(game.coins(), before + 600);

        // A second restart finds nothing left to resume, so the balance stays as it is.
        game.restartAndEnter();
        game.playToRest();
        EXPECT_EQ(game.coins(), before + 600);
    }
}

}  // namespace
}  // namespace valtoria
