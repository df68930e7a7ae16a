/*
 * Checks where the multiple of a free-spin run comes from: the scatter that the player taps, or
 * the spins themselves when the run is resumed.
 */
#include "src/UI/play/FreeSpinDialog.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

TEST(Temple, TheTappedScatterRevealsTheMultipleOfTheRun) {
    Table game{themeId::Temple};
    // Each pair is a picture number and a multiple: the item {2, 5} shows c_2.png and makes the
    // multiple 5.
    game.queue(game.blankWith({{{2, 1}, kScatter}, {{3, 2}, kScatter}, {{3, 1}, kWild}, {{4, 3}, kScatter}}),
               {{"free_spins", 2}, {"theme_free_spin_game", {{"items", {{2, 5}}}, {"left_items", {{1, 2}, {2, 5}}}}}});
    game.spinToLanding();
    game.await("scatter3");
    game.advance(1.9s);
    // At 1.9 s the tap must still be ignored; the second, at 2.2 s, counts.
    game.tap("scatter3");
    EXPECT_FALSE(game.audio.heard("theme38/audio/s7")) << "the scatters are still appearing";
    game.advance(0.3s);
    game.shot("temple-tap");

    game.tap("scatter3");
    EXPECT_FALSE(game.audio.isPlaying("theme38/audio/s6"));
    game.advance(2s);
    game.shot("temple-reveal");
    for (const char* picture : {"c_2.png", "c_1_g.png", "c_2_g.png"}) EXPECT_TRUE(game.showsPicture(picture));
    EXPECT_NEAR(game.until([&] { return game.shows<FreeSpinDialog>(); }).count(), 1.05, 0.1);
    EXPECT_EQ(game.theme().getFreespinMultiple(), 5);

    game.playToRest();
    // The multiple belongs to the run and is gone with it.
    EXPECT_EQ(game.theme().getFreespinMultiple(), std::nullopt);
}

TEST(Temple, AResumedRunLearnsItsMultipleFromItsSpins) {
    Table game{themeId::Temple};
    game.queue(game.blank(), {{"free_spins", 2}});
    game.spinToLanding();
    // Queued for the spin after the restart, this key is what tells the resumed run its multiple.
    game.queue(game.blank(), {{"theme_win_multiple", 2}});
    game.restartAndEnter();
    game.until([&] { return game.theme().getFreespinMultiple() == 2; }, 20s);
    game.playToRest();
}

}  // namespace
}  // namespace valtoria
