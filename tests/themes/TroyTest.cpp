/*
 * Counts the horses that scatters put on a board during free spins, and checks which symbols they
 * turn wild. Every third horse turns one more, beginning with symbol 0. The change lasts until the
 * run ends, and a resumed run rebuilds it from the count the server sends on entering.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

std::size_t horses(Table& game) {
    return game.get("horses").childCount();
}

bool looksWild(const Table& game, Symbol key) {
    return game.theme().pictureOf(key).ends_with("_w.png");
}

TEST(Troy, EveryThirdHorseTurnsASymbolWildForTheRestOfTheRun) {
    Table game{themeId::Troy};
    const Board two = game.blankWith({{{1, 1}, kScatter}, {{5, 3}, kScatter}});
    startFreeSpins(game, two, {two, two, game.blank(), two});
    for (const std::size_t placed : {2, 4}) {
        game.awaitLanding();
        game.advance(0.4s);
        game.shot("horses");
        // The horses come after the landing, so the count is still that of the spin before; the
        // scatters that won the run add none.
        EXPECT_EQ(horses(game), placed - 2);
        EXPECT_FALSE(looksWild(game, 0));
        game.awaitEnd();
        EXPECT_EQ(horses(game), placed);
        game.until([&] { return game.theme().reel(5).isSpinning(); });
    }
    EXPECT_TRUE(looksWild(game, 0));
    EXPECT_FALSE(looksWild(game, 1));

    game.playToRest();
    EXPECT_EQ(game.audio.count("f1"), 4) << "the last spin flies none";
    EXPECT_FALSE(looksWild(game, 0));
    EXPECT_FALSE(game.shows("bonusBoard"));
}

TEST(Troy, AResumedRunRebuildsItsBoard) {
    // Seven horses make symbols 0 and 1 wild. A count of 40 is cut to 12, enough for four symbols,
    // so symbol 2 is wild as well.
    for (const auto [sent, placed] : {std::pair{7, 7u}, {40, 12u}}) {
        Table game{themeId::Troy};
        startFreeSpins(game, game.blank(), std::vector(4, game.blank()));
        game.server.patch("enter_theme", {{"theme_troy_scatter_count", sent}});
        game.restartAndEnter();
        game.await("bonusBoard");
        game.shot("resumed");
        EXPECT_EQ(horses(game), placed);
        EXPECT_TRUE(looksWild(game, 1));
        EXPECT_EQ(looksWild(game, 2), placed == 12);
    }
}

}  // namespace
}  // namespace valtoria
