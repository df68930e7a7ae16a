/*
 * Checks what meets a player who arrives in the lobby: the welcome, the daily bonus, an offer, the
 * tutorial or nothing. Arrivals are made by login, by restart or by a direct change of scene, and
 * time is then advanced far enough for a dialog to have appeared.
 */
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/UI/lobby/DailyBonusDialog.h"
#include "src/UI/lobby/Instruction.h"
#include "src/UI/lobby/WelComeDialog.h"
#include "tests/lobby/Lobby.h"

namespace valtoria {
namespace {

TEST(Arrival, WelcomesANewPlayerOnceAndOffersNothingBeforeTheFirstSpin) {
    Lobby game;
    game.enterLobby();
    game.tapWhenReady("welcome/play");
    game.advance(3.2s);
    game.shot("lobby-new");
    EXPECT_TRUE(game.shows<Instruction>());
    EXPECT_TRUE(game.canTap("middlePanel"));

    game.restart();
    game.enterLobby();
    game.advance(2s);
    EXPECT_FALSE(game.shows<WelComeDialog>() || game.shows<DailyBonusDialog>() || game.shows<OfferDialog>());
    EXPECT_TRUE(game.audio.isPlaying("game0"));
}

TEST(Arrival, FromAMachineBringsNoDialogAndCutsThoseOfTheLogin) {
    Lobby game({.level = 20});
    game.enterLobby();
    game.advance(0.2s);
    // Only 0.2 seconds after the login, so its dialogs are still to come or have just begun when
    // the new lobby replaces the old one.
    LobbyControl::getInstance().initScene("PlayScene");
    game.advance(3s);
    EXPECT_FALSE(game.shows<DailyBonusDialog>() || game.shows<OfferDialog>());
    EXPECT_TRUE(game.audio.isPlaying("game0"));
}

TEST(Arrival, TheTutorialLeadsFromTheBonusToTheFirstMachine) {
    Lobby game({.freshInstall = true});
    game.enterLobby();
    game.tapWhenReady("welcome/play");
    game.advance(1s);
    // The handle turns empty once its scene is destroyed, which is how the test notices that the
    // lobby has been left.
    const Handle<LobbyScene> first = game.find<LobbyScene>();
    game.tap("middlePanel");
    EXPECT_FALSE(game.shows<Instruction>());
    game.until([&] { return !first; }, 5s);
}

}  // namespace
}  // namespace valtoria
