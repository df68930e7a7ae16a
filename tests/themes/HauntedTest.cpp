#include "src/UI/play/FreeSpinDialog.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

void winFreeSpins(Table& game, const Json& items) {
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{3, 2}, kScatter}, {{5, 3}, kScatter}}),
               {{"free_spins", 8}, {"theme_haunted_night_free_spin_game", {{"items", items}}}});
    game.spinToLanding();
}

TEST(Haunted, OnePickRevealsTheFreeSpins) {
    Table game{themeId::Haunted};
    winFreeSpins(game, {8});
    for (const int reel : {1, 3, 5}) EXPECT_TRUE(game.theme().cellAt(reel, 4).key.isNumber());
    EXPECT_NEAR(game.until([&] { return game.shows("btn_2"); }).count(), 3, 0.1);
    game.tap("btn_2");
    EXPECT_FALSE(game.shows("10freespin")) << "the buttons are not armed while the screen enters";

    game.advance(0.5s);
    game.shot("haunted-pick");
    game.tap("btn_2");
    EXPECT_TRUE(game.showsPicture("/8freespin.png"));
    EXPECT_FALSE(game.canTap("btn_1"));
    game.advance(1s);
    game.shot("haunted-reveal");
    EXPECT_NEAR(game.until([&] { return game.shows<FreeSpinDialog>(); }).count(), 1 + 10 / 60.0, 0.1);
    EXPECT_EQ(game.audio.count("theme19/audio/s1"), 1);
    EXPECT_EQ(game.ctl().freespin, 8);
    game.playToRest();
}

TEST(Haunted, ItsSheetsSurviveOpeningTheMachineOverItself) {
    Table game{themeId::Haunted};
    game.enter();
    winFreeSpins(game, {8});
    game.await("btn_1");
    EXPECT_TRUE(game.takeMissing().empty());
}

TEST(Haunted, AGameWithoutItemsIsSkipped) {
    Table game{themeId::Haunted};
    winFreeSpins(game, Json::array());
    game.await<FreeSpinDialog>({}, 1s);
}

}  // namespace
}  // namespace valtoria
