/*
 * Checks that a tournament prize is shown, paid and claimed once, whether it arrives as a server
 * push or in a login reply. Prizes wait in the user model until checkShowTournament or a push can
 * show them on a scene where nobody is playing. Hiding the dialog pays the coins and sends the
 * claim.
 */
#include "src/UI/common/Scene.h"
#include "src/UI/tournament/TourNimboDialog.h"
#include "tests/model/Player.h"

namespace valtoria {
namespace {

// Stands in for a slot machine in play, which holds prizes back.
struct MachineScene : Scene {
    bool isPlaying() const override { return true; }
};

Json prize(int id, Coins coins) {
    return {{"tournament_id", id},
            {"tournament_rank", 2},
            {"tournament_theme_name", "BUFFALO"},
            {"tournament_coins", coins}};
}

class Prizes : public Player {
protected:
    // Claims stay unanswered, so the coins seen in these tests are credited by the game itself and
    // not by a reply.
    Prizes() { game.server.ignore("collect_tournament_coins"); }

    template <class T>
    void open() {
        create<T>()->run();
        game.frame();
    }

    void closeTopDialog() {
        game.get<TourNimboDialog>().hide();
        game.advance(1s);
    }
};

// The prize pushed last lies on top and is closed first: 1000 + 20 gives 1020, then 100 more gives
// 1120. The claims therefore go out as 8, then 7.
TEST_F(Prizes, WaitWhileThePlayerSpinsAndAreClaimedOneByOne) {
    logIn(Json::object());
    open<MachineScene>();
    game.server.push("tournament_finished", prize(7, 100));
    game.server.push("tournament_finished", prize(8, 20));
    game.advance(1s);
    EXPECT_FALSE(game.shows<TourNimboDialog>());

    open<Scene>();
    user().checkShowTournament();
    ASSERT_EQ(game.all<TourNimboDialog>().size(), 2);
    game.advance(1s);
    game.shot("tournament-prize");
    closeTopDialog();
    EXPECT_EQ(user().coins, 1020);
    closeTopDialog();
    EXPECT_EQ(user().coins, 1120);
    EXPECT_EQ(Json(game.server.sent("collect_tournament_coins")),
              Json::parse(R"([{"tournament_id": 8}, {"tournament_id": 7}])"));
}

// The same prize comes through two logins, a push and a third login, and still makes one dialog.
// Each login sets the coins to 1000, so 1100 at the end means a single payment.
TEST_F(Prizes, OneThatIsReportedAgainIsPaidOnce) {
    const Json listed{{"tournament_finished", {prize(7, 100)}}};
    logIn(listed);
    logIn(listed);
    EXPECT_FALSE(game.shows<TourNimboDialog>());
    user().checkShowTournament();

    game.server.push("tournament_finished", prize(7, 100));
    game.frame();
    logIn(listed);
    ASSERT_EQ(game.all<TourNimboDialog>().size(), 1);
    closeTopDialog();
    user().checkShowTournament();
    EXPECT_FALSE(game.shows<TourNimboDialog>());
    EXPECT_EQ(user().coins, 1100);
}

TEST_F(Prizes, OneThatWaitsDoesNotPassToAnotherAccount) {
    logIn({{"tournament_finished", {prize(7, 100)}}});
    // The plain reply logs in user 42; another id must drop what was waiting for that player.
    logIn({{"user_id", 43}});
    user().checkShowTournament();
    EXPECT_FALSE(game.shows<TourNimboDialog>());
}

TEST_F(Prizes, OneThatLeftWithItsSceneIsShownAgainAfterTheNextLogin) {
    game.server.push("tournament_finished", prize(7, 100));
    game.await<TourNimboDialog>();
    // Replacing the scene takes the dialog away without hiding it properly, so nothing is claimed
    // and the prize may be shown again.
    open<Scene>();
    EXPECT_EQ(game.server.count("collect_tournament_coins"), 0);

    logIn({{"tournament_finished", {prize(7, 100)}}});
    user().checkShowTournament();
    EXPECT_TRUE(game.shows<TourNimboDialog>());
}

}  // namespace
}  // namespace valtoria
