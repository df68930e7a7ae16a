/*
 * Checks the respins that follow a landed board and the picks that bonus symbols start. A spin
 * carries a list of further boards and, matched to them by position, lists of cells to hold. The
 * reels then turn one at a time towards each board, while the held cells lie under tiles that stay
 * from one board to the next.
 */
#include "tests/themes/Respins.h"

namespace valtoria {
namespace {

constexpr const char* kBoards = "theme_tiger_king_extra_item_list";
// One list for each board, with entries of reel, row and key: [2, 1, 0] holds a 0 on reel 2, row
// 1.
constexpr const char* kHolds = "theme_tiger_king_win_items";

TEST(TigerKing, NamedCellsAreTiledOnceAndFullReelsRest) {
    Table game{themeId::TigerKing};
    const Coins staked = game.coins() - game.ctl().totalBet();
    const Board landed = game.blankWith({{{2, 1}, 0}, {{2, 2}, 3}, {{2, 3}, kWild}});
    const Board first = withColumn(landed, 1, {1, 2, 5});
    const Board last = withColumn(landed, 4, {2, 2, 1});
    // The third board has no list of holds; of the first list only two entries are sound.
    const Json holds = Json::parse(R"([[[2, 1, 0], [2, 2, 3], [9, 1, 0], [1, 1, "z"], 7], [[2, 2, 3], [2, 3, "w"]]])");
    game.queue(landed, {{kBoards, {toJson(first), toJson(first), toJson(last)}}, {kHolds, holds}, {"total_win", 300}});
    game.spinToLanding();
    // Reel 9 does not exist, "z" is not the key on that cell, and 7 is no entry at all, so only
    // the two cells on reel 2 are tiled.
    EXPECT_EQ(game.all("held").size(), 2u);
    game.advance(1s);
    game.shot("tiger_respin");

    // The second list adds row 3, which fills reel 2, so it rests from the second round on. Row 2
    // is named twice but tiled once, and the third round keeps the tiles it has.
    EXPECT_EQ(watchRespins(game), (std::vector{1, 2, 3, 4, 5, 1, 3, 4, 5, 1, 3, 4, 5}));
    EXPECT_EQ(game.shown(), last);
    EXPECT_EQ(game.audio.count("z1"), 3);
    EXPECT_FALSE(game.shows("held") || game.shows("respinFrame"));
    game.playToRest();
    EXPECT_EQ(game.coins(), staked + 300);
}

// A board or a list of holds that cannot be read keeps its place, so that the others still go together.
TEST(TigerKing, ABoardOrHoldsThatCannotBeReadCostOnlyThemselves) {
    Table game{themeId::TigerKing};
    const Board landed = game.blankWith({{{2, 2}, 3}});
    const Board last = withColumn(landed, 4, {2, 2, 1});
    // The third list is unreadable, as is the second board. Dropping either instead of keeping its
    // place would pair later boards with the wrong holds.
    const Json holds = Json::parse(R"([[[2, 2, 3]], [[2, 2, 3]], "none", [[2, 2, 3]]])");
    game.queue(landed, {{kBoards, {toJson(landed), "none", toJson(landed), toJson(last)}}, {kHolds, holds}});
    game.spinToLanding();
    EXPECT_EQ(game.all("held").size(), 1u);
    watchRespins(game);
    EXPECT_EQ(game.shown(), last);
    EXPECT_EQ(game.audio.count("z1"), 3) << "one for each board that can be read";
    game.playToRest();
}

TEST(TigerKing, TilesLeaveWithTheirFacesWhereTheyLay) {
    Table game{themeId::TigerKing};
    const Board landed = game.blankWith({{{2, 2}, 3}});
    game.queue(landed, {{kBoards, {toJson(landed)}}, {kHolds, Json::parse("[[[2, 2, 3]]]")}});
    game.spinToLanding();
    const auto face = game.find("held");
    ASSERT_TRUE(face);
    game.advance(0.6s);
    const Vec2 laid = face->position();
    // Ends as soon as the tile's face is gone, stops running or moves; the check below tells a
    // move from the other two.
    game.until([&] { return !face || !face->isRunning() || face->position() != laid; });
    EXPECT_FALSE(face && face->isRunning()) << "the face moved before it went";
    EXPECT_FALSE(game.shows("held"));
}

TEST(TigerKing, AnEmptyListOfBoardsHandsOnShortly) {
    Table game{themeId::TigerKing};
    game.queue(game.blank(), {{kBoards, Json::array()}});
    game.spinToLanding();
    // With no board to play the spin must still end, after about 0.2 s.
    EXPECT_NEAR(game.awaitEnd().count(), 0.2, 0.05);
}

TEST(TigerKing, BonusSymbolsAnywhereStartThePicks) {
    Table game{themeId::TigerKing};
    const Coins staked = game.coins() - game.ctl().totalBet();
    // Two of the three symbols share reel 4, and reels 2 and 3 have none. The two picks find 100
    // and two more picks, which find 200 and 400: 700 in all.
    game.queue(game.blankWith({{{1, 3}, kBonus}, {{4, 1}, kBonus}, {{4, 2}, kBonus}}),
               {{"bonus_game", {{"count", 2}, {"items", {100, "2 picks", 200, 400}}}}});
    game.spinToLanding();
    EXPECT_EQ(cellsOf(game.theme().specials().b).size(), 3u);
    game.playToRest();
    EXPECT_EQ(game.coins(), staked + 700);
}

}  // namespace
}  // namespace valtoria
