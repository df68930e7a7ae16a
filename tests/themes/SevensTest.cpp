/*
 * Checks the order in which reels land and the sound that a wild on the first line brings. The
 * order is found by watching the reels step by step, so a spin must be about to start or under way
 * when the watching begins. The free-spin tests reach that point through startFreeSpins, the
 * others by queueing a board and spinning.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

/// Runs a spin that is about to begin or has begun, and gives the order in which its reels land.
std::vector<int> watchLandings(Table& game) {
    // Until the last reel turns, reels at rest would be counted as landed already.
    game.until([&] { return game.theme().reel(kReels).isSpinning(); });
    std::vector<int> order;
    game.until([&] {
        for (int reel = 1; reel <= kReels; ++reel) {
            // Reels that stop within the same step are listed from left to right.
            if (!game.theme().reel(reel).isSpinning() && std::ranges::count(order, reel) == 0) order.push_back(reel);
        }
        return order.size() == kReels;
    });
    return order;
}

TEST(Sevens, ReelsFullOfOneWildStopFirstInFreeSpinsOnly) {
    Table game{themeId::Sevens};
    // Reel 4 holds one kind of wild throughout and lands first. Reel 5 mixes two kinds and keeps
    // its place. The scatters on reels 1 and 2 bring the speedup to reel 3, two cell widths in.
    const Board board{{kScatter, 9, 9}, {8, kScatter, 8}, {7, 7, 7}, {"u", "u", "u"}, {kWild, kWild, "v"}};
    startFreeSpins(game, game.blankWith({{{1, 1}, kScatter}, {{2, 1}, kScatter}, {{3, 1}, kScatter}}), {board});
    EXPECT_EQ(watchLandings(game), (std::vector{4, 1, 2, 3, 5}));
    game.shot("sevens-free");
    ASSERT_EQ(game.all("speedup").size(), 1u);
    EXPECT_EQ(game.get("speedup").position().x, 2 * game.theme().cellw);
    EXPECT_EQ(game.all("runningLight").size(), 6u);
    game.playToRest();

    // The same board in an ordinary spin lands from left to right.
    game.queue(board);
    game.spin();
    EXPECT_EQ(watchLandings(game), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_FALSE(game.shows("runningLight"));
    game.playToRest();
}

TEST(Sevens, AReelIsAllWildByItsThreeRowsAlone) {
    // The fourth key lies outside the three rows: three wilds followed by a 6 still count as full,
    // while a 6 in row 2 spoils the reel whatever comes fourth.
    const std::pair<Column, std::vector<int>> cases[]{
        {{"u", 6, "u", "u"}, {1, 2, 3, 4, 5}},
        {{"v", "v", "v", "v"}, {4, 1, 2, 3, 5}},
        {{kWild, kWild, kWild, 6}, {4, 1, 2, 3, 5}},
    };
    for (const auto& [column, order] : cases) {
        Table game{themeId::Sevens};
        Board board{{9, 9, 9}, {8, 8, 8}, {7, 7, 7}, {6, 6, 6}, {5, 5, 5}};
        board.setColumn(4, column);
        startFreeSpins(game, game.blankWith({{{1, 1}, kScatter}, {{2, 1}, kScatter}, {{3, 1}, kScatter}}), {board});
        EXPECT_EQ(watchLandings(game), order) << testing::PrintToString(column);
        game.playToRest();
    }
}

TEST(Sevens, TheLargestWildOfTheFirstLineIsHeard) {
    const struct {
        Symbol second;
        Symbol third;
        std::string sound;
    } cases[] = {{kWild, 0, "w1"}, {"v", kWild, "w2"}, {kWild, "u", "w3"}, {0, 0, ""}};
    Table game{themeId::Sevens};
    const PayLine& firstLine = game.theme().lines[0];
    for (const auto& [second, third, sound] : cases) {
        // Reel 2 keeps its "u" off the first line, so the last case also shows that wilds
        // elsewhere stay silent.
        Board board{{0, 0, 0}, {"u", "u", "u"}, {0, 0, 0}, {7, 7, 7}, {8, 8, 8}};
        // Lines count rows from 0, the board from 1.
        board.set(2, firstLine[1] + 1, second);
        board.set(3, firstLine[2] + 1, third);
        const Coins before = game.coins() - game.ctl().totalBet();
        // One table serves all the cases, so sounds from the one before must not be counted.
        game.audio.clear();
        game.queue(board, {{"win_lines",
                            {{{"line", 1}, {"count", 3}, {"symbol", 0}}, {{"line", 2}, {"count", 3}, {"symbol", 0}}}},
                           {"total_win", 600}});
        game.spinToLanding();
        game.until([&] { return game.shows("winLine"); });
        EXPECT_EQ(game.theme().nextSpinInterval, sound.empty() ? 2s : 3s);
        game.advance(4s);
        for (const std::string key : {"w1", "w2", "w3"})
            EXPECT_EQ(game.audio.count("theme36/audio/" + key), key == sound) << key;
        game.playToRest();
        EXPECT_EQ(game.coins(), before + 600);
    }
}

}  // namespace
}  // namespace valtoria
