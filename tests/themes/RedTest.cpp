/*
 * Follows free spins from the scatters that win them to the board that is shown again afterwards,
 * and checks the separators and fountains on the way. The boards are queued before the first spin,
 * and each free spin is then awaited in two steps: the last reel turns, then all have landed.
 */
#include "src/UI/play/SpinLayer.h"
#include "tests/themes/Strip.h"

namespace valtoria {
namespace {

TEST(Red, ScattersAnticipateReelFourAndFountainsPlayThroughFreeSpins) {
    Table game{themeId::Red};
    const Board trigger = game.blankWith({{{2, 2}, kScatter}, {{2, 1}, 0}, {{3, 1}, kScatter}, {{4, 3}, kScatter}});
    game.queue(trigger, {{"free_spins", 2}});
    game.queue(game.blank());
    game.queue(game.blank());
    game.spinToLanding();

    Theme& theme = game.theme();
    ASSERT_EQ(game.all("speedup").size(), 1u);
    // Reel 4 begins three cell widths from the left edge, so the effect stands on the reel that
    // may bring the third scatter.
    EXPECT_EQ(game.get("speedup").position().x, 3 * theme.cellw);
    EXPECT_GT(theme.cellAt(2, 1).zOrder(), theme.cellAt(2, 2).zOrder());
    game.until([&] { return game.showsPicture("scatter/1.png"); });
    EXPECT_EQ(theme.nextSpinInterval, 3s);

    for (int spin = 1; spin <= 2; ++spin) {
        // Without this wait the reels still resting from the spin before could be taken for this
        // landing.
        game.until([&] { return theme.reel(kReels).isSpinning(); });
        game.awaitLanding();
        game.shot("red_fountains_" + std::to_string(spin));
        const auto fountains = game.all("fountain");
        EXPECT_EQ(fountains.size(), 3u);
        for (const auto& fountain : fountains) EXPECT_EQ(fountain->parent().get(), &theme);
        EXPECT_TRUE(game.showsPicture("sep_f.png"));
        EXPECT_EQ(theme.nextSpinInterval, 2s);
    }
    game.playToRest();
    game.advance(1.5s);
    EXPECT_FALSE(game.shows("fountain") || game.showsPicture("sep_f.png"));
    // After the run the reels show the board that won it, not the last free spin.
    EXPECT_EQ(game.shown(), trigger);
}

TEST(Red, EveryFreeSpinDressesTheSeparatorsAgainAndTheFountainsComeOnce) {
    for (const int machine : {themeId::Red, themeId::Paris}) {
        Table game{machine};
        game.queue(game.blankWith({{{2, 2}, kScatter}, {{3, 1}, kScatter}, {{4, 3}, kScatter}}), {{"free_spins", 2}});
        game.queue(game.blank());
        game.queue(game.blank());
        game.spinToLanding();
        Theme& theme = game.theme();
        // The counter holds the spins still to come, so it reads 1 during the first of two and 0
        // during the second.
        game.until([&] { return game.ctl().freespin == 1 && theme.reel(kReels).isSpinning(); });
        game.awaitLanding();
        // The plain picture is put back by hand, so that finding sep_f.png in the next spin proves
        // it was set anew.
        for (const auto& [reel, separator] : theme.spinLayer->sepLines) separator->setPicture(theme.getPic("sep.png"));
        game.until([&] { return game.ctl().freespin == 0 && theme.reel(kReels).isSpinning(); });
        EXPECT_TRUE(game.showsPicture("sep_f.png")) << machine;
        // Still three in the second spin, not six; Paris has none.
        EXPECT_EQ(game.all("fountain").size(), machine == themeId::Red ? 3U : 0U);
        game.playToRest();
    }
}

}  // namespace
}  // namespace valtoria
