/*
 * Enters a table whose entry reply carries a star record, the biggest win so far and the
 * thresholds, then checks which stars the badge lights, what the lobby's theme data holds and what
 * the dialog behind the badge writes. The record has to be patched into the reply before the table
 * is entered. The last test needs no table and builds the dialog from a record directly.
 */
#include <gtest/gtest.h>

#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/UI/play/Star.h"
#include "src/UI/play/StarDialog.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

void enterWithRecord(Table& game, Coins biggestWin, const Json& thresholds) {
    game.server.patch("enter_theme", {{"super_stars", {{"max_win", biggestWin}, {"theme_super_stars", thresholds}}}});
    game.enter();
    game.advance(0.5s);
}

std::string litStars(const Game& game) {
    std::string lit;
    // Asks in rising order, so stars 1 and 2 give "12" and an unlit badge gives "".
    for (const char star : {'1', '2', '3'}) {
        if (game.showsPicture(std::string("star/star") + star + ".png")) lit += star;
    }
    return lit;
}

int starsInLobby() {
    return LobbyThemeControl::getInstance().getThemeData(themeId::Long)->super_stars;
}

TEST(Stars, ThoseEarnedShowOnEntryAndInTheDialog) {
    Table game{themeId::Long};
    enterWithRecord(game, 50'000, {2500, 50'000, 1'250'000});
    EXPECT_EQ(litStars(game), "12");

    game.tap("star_back");
    game.advance(0.5s);
    game.shot("stars");
    EXPECT_TRUE(game.showsText("The Biggest win in this game: $50,000"));
    EXPECT_TRUE(game.showsPicture("dialog_star2.png"));
    EXPECT_FALSE(game.showsPicture("dialog_star3.png"));
    game.tap("Okay");
    EXPECT_FALSE(game.shows<StarDialog>());
}

TEST(Stars, AWinLightsThoseItReachesOneAfterAnother) {
    Table game{themeId::Long};
    enterWithRecord(game, 0, {1000, 2000, 3000});
    Star& badge = game.get<Star>();
    badge.setMaxWin(999);
    game.advance(1s);
    EXPECT_EQ(litStars(game), "");
    EXPECT_EQ(starsInLobby(), 0);

    badge.setMaxWin(3000);
    EXPECT_EQ(starsInLobby(), 3);
    // A round takes 0.1 + 0.55 + 0.05 = 0.7 s. Star 2 must still be dark at 0.65 s and lit at 0.8
    // s.
    for (const std::string_view lit : {"1", "12", "123"}) {
        game.advance(0.1s);
        EXPECT_EQ(litStars(game), lit);
        game.shot("star-lighting");
        game.advance(0.55s);
        EXPECT_EQ(litStars(game), lit);
        game.advance(0.05s);
    }
    game.advance(1.5s);
    // A win of 1500 below the record of 3000 must neither light stars again nor lower the record.
    badge.setMaxWin(1500);
    game.advance(0.1s);
    EXPECT_FALSE(game.showsPicture("_light.png"));
    EXPECT_EQ(starsInLobby(), 3);
    game.tap("star_back");
    EXPECT_TRUE(game.showsText("$3,000"));
}

TEST(Stars, WithoutAWholeRecordTheBadgeDoesNothing) {
    Table game{themeId::Long};
    // Two thresholds instead of three leave the record incomplete, so even 9000, above both,
    // lights nothing.
    enterWithRecord(game, 5000, {1000, 2000});
    game.get<Star>().setMaxWin(9000);
    game.tap("star_back");
    game.advance(1s);
    EXPECT_EQ(litStars(game), "");
    EXPECT_FALSE(game.shows<StarDialog>());
}

TEST(Stars, ANeededWinIsWrittenInItsUnit) {
    struct Case {
        Coins threshold;
        std::string number;
        bool thousands, millions;
    };
    Game game;
    game.enterEmptyScene();
    for (const Case& each : {Case{800, "800", false, false}, Case{2500, "2.50", true, false},
                             Case{3000, "3", true, false}, Case{1'000'000, "1", false, true}}) {
        // With 2 against thresholds of 1 and 2, the third is the one still needed.
        const auto dialog = create<StarDialog>(StarRecord{2, {1, 2, each.threshold}});
        dialog->show();
        game.advance(0.5s);
        EXPECT_EQ(game.texts().back(), each.number);
        EXPECT_EQ(game.showsPicture("star/k.png"), each.thousands);
        EXPECT_EQ(game.showsPicture("star/m.png"), each.millions);
        game.tap("close");
    }
}

}  // namespace
}  // namespace valtoria
