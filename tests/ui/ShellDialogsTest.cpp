/*
 * Drives the dialogs around the game itself: lost connection, message box, spinners, rating, VIP
 * tiers and welcome. Each test shows a dialog, advances the clock past its animation, and then
 * looks at nodes by name, at whether a tap gets through to what lies beneath, and at the callback
 * count. Closing takes time for many of them, so the checks come in pairs, just before and just
 * after the end. The connection test for two packages builds a new Game for each.
 */
#include <fmt/format.h>

#include "native/OfflinePlatform.h"
#include "src/UI/common/ConnectLostDialog.h"
#include "src/UI/common/Dialog.h"
#include "src/UI/common/LoadingDialog.h"
#include "src/UI/lobby/Instruction.h"
#include "src/UI/lobby/RateUsDailog.h"
#include "src/UI/lobby/VIPDialog.h"
#include "src/UI/lobby/WelComeDialog.h"
#include "tests/ui/DialogTest.h"

namespace valtoria {
namespace {

using ShellDialogs = DialogTest;

// Counts the calls, so that a second pause or resume shows up, which a mere flag would hide.
class WatchedScene : public Scene {
public:
    void onPause() override { ++pauses; }
    void onResume() override { ++resumes; }

    int pauses = 0;
    int resumes = 0;
};

TEST_F(ShellDialogs, ALostConnectionPausesAndResumesTheSceneOnce) {
    const auto scene = create<WatchedScene>();
    scene->run();
    game.frame();
    const auto dialog = create<ConnectLostDialog>();
    dialog->show();
    game.advance(0.5s);
    game.shot("connection-lost");
    EXPECT_FALSE(tapReachesScreen());

    game.tap("reconnect");
    game.advance(0.3s);
    game.shot("connection-lost-waiting");
    EXPECT_TRUE(game.shows("loading"));
    EXPECT_FALSE(game.shows("reconnect"));
    // Showing the dialog while it is open and waiting brings back the close button. It must not
    // pause the scene again, as a single resume follows.
    dialog->show();
    EXPECT_TRUE(game.canTap("close"));
    EXPECT_EQ(scene->pauses, 1);

    dialog->hide();
    game.advance(0.1s);
    // The scene resumes when the closing is over and not at the call of hide().
    EXPECT_EQ(scene->resumes, 0);
    game.advance(1s);
    EXPECT_EQ(scene->resumes, 1);
}

TEST(ConnectLostDialogs, TheReducedEditionHasItsOwnPlacesForTheButtons) {
    for (const std::string_view package : {Config::kVideoPackage, Config::kReducedPackage}) {
        Game game({.package = std::string(package)});
        game.enterEmptyScene();
        create<ConnectLostDialog>()->show();
        game.advance(0.5s);
        game.shot(package == Config::kReducedPackage ? "connection-lost-reduced" : "connection-lost-main");

        // Compares the middles in world coordinates, because a node's own position depends on its
        // anchor and its parent.
        const auto middleOf = [&](std::string_view button) {
            const Node& node = game.get(button);
            return node.toWorld(node.size().center()).x;
        };
        const float close = middleOf("close");
        const float reconnect = middleOf("reconnect");
        if (package == Config::kReducedPackage) {
            // The reduced package has "close" on the left and "reconnect" on the right; the other
            // has "reconnect" within 20 of the middle and "close" to its right.
            EXPECT_LT(close, kDesignCenter.x) << package;
            EXPECT_GT(reconnect, kDesignCenter.x + 20) << package;
        } else {
            EXPECT_GT(close, kDesignCenter.x) << package;
            EXPECT_NEAR(reconnect, kDesignCenter.x, 20) << package;
        }
        game.tap("reconnect");
        EXPECT_TRUE(game.shows("loading")) << package;
    }
}

TEST_F(ShellDialogs, OnlyTheMessageBoxLetsTouchesPast) {
    const auto box = create<Dialog>("You were be kicked out by another device", count);
    box->show();
    game.shot("message-box");
    EXPECT_NEAR(box->bounds().center().x, kDesignCenter.x, 0.01);
    EXPECT_TRUE(tapReachesScreen());
    box->hide();
    // The message box calls back at once, with no frame in between, and a second hide() must add
    // nothing.
    box->hide();
    EXPECT_EQ(calls, 1);

    const auto spinner = create<LoadingDialog>("sync your facebook account...");
    spinner->show();
    game.advance(0.5s);
    game.shot("spinner");
    EXPECT_FALSE(tapReachesScreen());
    spinner->hide();

    create<LoadingDialogWithLighterBG>("")->show();
    game.advance(0.5s);
    game.shot("spinner-lighter");
    EXPECT_FALSE(tapReachesScreen());
}

TEST_F(ShellDialogs, TheMessageBoxIsAsLargeAsItsTwoTexts) {
    for (const auto& [text, button] :
         {std::pair{"You were be kicked out by another device", "OK"}, {"Login failed", "Try again"}}) {
        const auto box = create<Dialog>(text, Callback{}, button);
        box->show();
        game.shot(fmt::format("message-box-{}", button));
        // The expected sizes come from labels made with the same font settings, so the test holds
        // whatever the font measures. Width follows the message alone, while the height adds both
        // texts; each gets 30 more.
        const Size label = FONTS::create(12, text, 22)->size();
        const Size caption = FONTS::create(12, button, 22)->size();
        EXPECT_EQ(box->btn->size(), caption) << "the button is its text";
        EXPECT_EQ(box->size(), Size(label.width + 30, label.height + caption.height + 30));
        EXPECT_EQ(box->bounds().center(), kDesignCenter);
        EXPECT_EQ(game.text("messageBox/ok"), button);
        box->hide();
    }
}

TEST_F(ShellDialogs, RatingOpensTheStoreAndLeavesTheDialogOpen) {
    create<RateUsDailog>(count)->show();
    game.advance(1s);
    game.shot("rate-us");
    game.tap("yes");
    // The fallback of 1 differs from the expected 0, so the check passes only if the value was
    // really stored.
    EXPECT_EQ(app().preferences().getInteger("rateus", 1), 0);
    EXPECT_THAT(game.platform().openedAddresses(), testing::ElementsAre(testing::EndsWith("?id=com.pelorix.slots")));

    // The dialog is still open after "yes". Back and hide() both ask it to close in the same
    // moment, yet one callback comes, between 0.4 s and 0.5 s later.
    game.back();
    game.get<RateUsDailog>().hide();
    game.advance(0.4s);
    EXPECT_EQ(calls, 0);
    game.advance(0.1s);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.shows<RateUsDailog>());
}

TEST_F(ShellDialogs, TheVipArrowAndBarShowTheWayThroughTheTiers) {
    // Arrow and bar have scales of their own: 66.6 of 533 is 12.5 % of the way where the bar
    // stands at 13.3 %. The last two cases reach the end of both, by many points at level 5 or by
    // level 9.
    const std::tuple<int, int, double, double> cases[] = {
        {1, 100, 66.6, 13.3}, {3, 27'500, 333.1, 62.2}, {5, 1'234'567, 533, 100}, {9, 500'000, 533, 100}};
    for (const auto& [level, points, way, percent] : cases) {
        create<VIPDialog>(level, points)->show();
        // Read before any time passes, because the arrow sets off from here and the table holds
        // distances, not places.
        const float start = game.get("jiantou").position().x;
        game.advance(2.5s);
        game.shot("vip-" + std::to_string(level));
        EXPECT_NEAR(game.get("jiantou").position().x - start, way, 0.1);
        EXPECT_NEAR(game.get<ProgressBar>("bar").percent(), percent, 0.1);
        game.back();
        game.advance(0.2s);
        EXPECT_FALSE(game.shows<VIPDialog>());
    }
}

TEST_F(ShellDialogs, VipTabsShowOnePageEach) {
    create<VIPDialog>(2, 300)->show();
    game.advance(1s);
    game.tap("tab2");
    game.shot("vip-benefits");
    EXPECT_TRUE(game.showsText("+200%"));
    EXPECT_FALSE(game.shows("currentstatus"));
    game.tap("tab3");
    game.shot("vip-earning");
    EXPECT_FALSE(game.shows("benefits"));
    game.tap("tab1");
    // Going back to the first tab must show the points given at creation again.
    EXPECT_TRUE(game.showsText("(300)"));
}

TEST_F(ShellDialogs, TheWelcomeLeadsToAPointerThatEndsWithItsScene) {
    create<WelComeDialog>()->show();
    game.advance(3s);
    game.shot("welcome");
    EXPECT_TRUE(game.showsText("100,000"));
    EXPECT_FALSE(tapReachesScreen());

    game.tap("play");
    game.advance(0.2s);
    game.shot("pointer");
    EXPECT_TRUE(game.audio.isPlaying("game0"));
    // An assertion and not an expectation: without a pointer now, its absence after the change of
    // scene would prove nothing.
    ASSERT_TRUE(Instruction::instance());
    // Unlike the welcome before it, the pointer lets touches through to what it points at.
    EXPECT_TRUE(tapReachesScreen({400, 34}));

    create<Scene>()->run();
    game.frame();
    // instance() must turn empty together with the scene that held the pointer, or later code
    // would reach a node that is gone.
    EXPECT_FALSE(Instruction::instance());
}

TEST_F(ShellDialogs, ADialogWithoutItsLayoutStillCallsBack) {
    // A dialog whose layout cannot be loaded: it still registers a click on a node that does not
    // exist, and closes over frames 0 to 30 of an animation it does not have. That is half a
    // second at 60 frames a second, which the 0.6 s below covers.
    struct Homeless : CCSNode {
        void loadControls() override { onClick("tuo/cha", {}); }
        void hide() override { close({.frames = {0, 30}}); }
    };
    const auto dialog = create<Homeless>("nowhere.csb");
    dialog->event = count;
    dialog->addToScene();
    dialog->hide();
    game.advance(0.6s);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(game.takeMissing(), testing::Contains("nowhere.csb"));
}

}  // namespace
}  // namespace valtoria
