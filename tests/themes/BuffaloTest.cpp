/*
 * Checks how one machine stacks its symbols, counts scatters and times its free spins, in the
 * default edition and in the reduced one chosen by the package option. The strip checks look at
 * cells beyond the board, the other tests play whole runs, and the last one plays each forced
 * feature.
 */
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

GameOptions reducedEdition() {
    GameOptions options = Table::defaults();
    options.package = Config::kReducedPackage;
    return options;
}

Board threeScatters(const Table& game) {
    // Three scatter cells stand on just two reels, so a count by reel would give two.
    return game.blankWith({{{1, 1}, kScatter}, {{1, 2}, kScatter}, {{2, 3}, kScatter}, {{2, 4}, 0}});
}

TEST(Buffalo, StacksRunIntoAndOutOfTheResultInBothEditions) {
    for (const GameOptions& options : {Table::defaults(), reducedEdition()}) {
        Table game{themeId::Buffalo, options};
        const Board first = game.shown();
        for (int reel = 1; reel <= kReels; ++reel) {
            Column stacks = first.column(reel);
            // std::unique closes up equal neighbours, so the distance is the number of runs: {3,
            // 3, 5, 5} gives 2.
            EXPECT_LE(std::unique(stacks.begin(), stacks.end()) - stacks.begin(), 2);
        }

        // The last two arguments are the cells read above and below the board: three more 3s and
        // one more 5 complete both stacks of four.
        EXPECT_EQ(landColumn(game, {3, 5, 5, 5}, 3, 1), (Strip{"3", "3", "3", "3", "5", "5", "5", "5"}));
        EXPECT_EQ(landColumn(game, {4, 4, 6, 0}, 0, 2), (Strip{"4", "4", "6", "0", "0", "0"}));

        const SpinCol& reel = game.theme().reel(2);
        // A changed last cell is the sign that the reel has taken in a new one.
        const auto newest = reel.cells().back();
        game.spin();
        game.until([&] { return reel.cells().back() != newest; });
        EXPECT_EQ(reel.cells().back()->key, Symbol(0)) << "the stack's fourth cell opens the next spin";
        game.playToRest();
    }
}

TEST(Buffalo, EveryScatterCellCountsAndThePauseStaysShort) {
    Table game{themeId::Buffalo};
    startFreeSpins(game, threeScatters(game), {game.blank()});
    EXPECT_EQ(game.audio.count("theme7/audio/s1"), 1);
    EXPECT_EQ(game.theme().nextSpinInterval, 2s);
    EXPECT_FALSE(game.shows("flyBird"));
    game.playToRest();

    game.queue(threeScatters(game));
    game.spinToLanding();
    EXPECT_EQ(game.theme().specials().s, (RowsByReel{{1, {1, 2}}, {2, {3}}}));
    EXPECT_EQ(game.all("speedup").size(), 3u);
    game.playToRest();
}

TEST(Buffalo, TheReducedEditionDressesItsFreeSpinsAndKeepsItsLongPause) {
    Table game{themeId::Buffalo, reducedEdition()};
    // The 0s and wilds on reels 1 to 3 give the win line awaited below; the 7s on reel 4 end it.
    const Board herd{{0, 0, 1, 1}, {kWild, kWild, 2, 2}, {0, 0, 0, 0}, {7, 7, 7, 7}, {1, 1, 1, 8}};
    startFreeSpins(game, threeScatters(game), {herd, game.blank()});
    game.until([&] { return game.shows("winLine"); });
    game.advance(0.5s);
    game.shot("buffalo-reduced");
    EXPECT_TRUE(game.shows("flyBird") && game.shows("freelight") && game.showsPicture("back_left_f.png"));
    EXPECT_EQ(game.get("flyBird").position(), kDesignCenter);
    EXPECT_EQ(game.theme().cellAt(1, 2).zOrder(), 18);
    EXPECT_EQ(game.theme().cellAt(1, 3).zOrder(), 1);

    game.playToRest();
    game.spinToRest();
    EXPECT_FALSE(game.shows("flyBird") || game.shows("freelight") || game.showsPicture("back_left_f.png"));
    EXPECT_EQ(game.theme().nextSpinInterval, 3s);
}

TEST(Buffalo, TheReducedEditionAgreesWithTheLedgerThroughEveryFeature) {
    constexpr int kSpinsEach = 3;
    Table game{themeId::Buffalo, reducedEdition()};
    auto& core = game.server.core();
    for (const std::string& feature : core.features(themeId::Buffalo)) {
        SCOPED_TRACE(feature);
        // Forced once and followed by three spins, after which the feature must be among those
        // played.
        core.forceFeature(feature);
        for (int spin = 0; spin < kSpinsEach; ++spin) game.spinToRest();
        EXPECT_TRUE(core.featuresPlayed(themeId::Buffalo).contains(feature));
    }
}

}  // namespace
}  // namespace valtoria
