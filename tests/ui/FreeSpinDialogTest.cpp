/*
 * Opens a FreeSpinDialog with various data and checks its texts, badge, buttons and how often it
 * calls back. The fixture creates and shows the dialog and lets 2.8 s pass, so the tests start
 * from an opened one. From there they tap or hide, then advance the clock by exact times, because
 * the callback follows the closing and not the tap. The last test builds its own Game, since it
 * needs a download that fails.
 */
#include "native/OfflinePlatform.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "tests/ui/DialogTest.h"

namespace valtoria {
namespace {

class FreeSpinDialogs : public DialogTest {
protected:
    Handle<FreeSpinDialog> open(FreeSpinDialogData data) {
        const auto dialog = create<FreeSpinDialog>();
        dialog->show(std::move(data));
        game.advance(2.8s);
        return dialog;
    }
};

TEST_F(FreeSpinDialogs, TheStartCallsBackOnceAfterItsClosingFrames) {
    const auto dialog = open({.freespin = 10, .more = 3, .multiple = 2, .event = count});
    game.shot("free-spins-start");
    EXPECT_EQ(game.text("cishu"), "10");
    EXPECT_FALSE(game.shows("beituo2"));

    game.tap("start");
    game.advance(15_frames);
    // The tap has already begun the closing. This second request comes 15 frames into it and must
    // not restart it or add a callback: by frame 21 the handle is empty, and a second later the
    // count is still 1.
    dialog->hide();
    EXPECT_EQ(calls, 0);
    game.advance(6_frames);
    EXPECT_FALSE(dialog);
    game.advance(1s);
    EXPECT_EQ(calls, 1);
}

TEST_F(FreeSpinDialogs, OnlySomeMultipliersHaveABadge) {
    // A null badge means that group4 stays hidden. With free spins the multiplier needs isDouble
    // to get a badge, while a coin summary shows one for multiple = 2 without it, and none for
    // isDouble alone.
    const std::pair<FreeSpinDialogData, const char*> cases[] = {
        {{.freespin = 8, .multiple = 3}, nullptr},
        {{.freespin = 8, .isDouble = true, .multiple = 3}, "longfreespin/1.png"},
        {{.freespin = 8, .isDouble = true, .multiple = 5}, "longfreespin/3.png"},
        {{.coins = 5, .isDouble = true}, nullptr},
        {{.coins = 5, .multiple = 2}, "longfreespin/1.png"},
    };
    for (const auto& [data, badge] : cases) {
        const auto dialog = open(data);
        EXPECT_TRUE(badge ? game.showsPicture(badge) : !game.shows("group4"));
        // Removed without hide(), so that the next pass does not find this dialog's nodes by name.
        dialog->removeFromParent();
    }
}

TEST_F(FreeSpinDialogs, TheRetriggerHasNoButton) {
    const auto dialog = open({.more = 15, .event = count});
    game.shot("free-spins-more");
    EXPECT_EQ(game.text("zi3"), "15");
    EXPECT_FALSE(game.shows<Button>());
    dialog->hide();
    // The time until the callback divided by the length of a frame gives frames: 25, give or take
    // one.
    EXPECT_NEAR(game.until([&] { return calls == 1; }) / 1_frames, 25, 1);
}

TEST_F(FreeSpinDialogs, AGiftAnswersWithTheLastButtonPressed) {
    open({.gift_freespin = 5, .event_yes = [] { FAIL(); }, .event_later = count});
    game.shot("free-spins-gift");
    game.tap("yes");
    // No time passes between the two taps, so both land before the dialog has closed. The answer
    // is chosen at the end, and the handler of "yes" would fail the test.
    game.tap("later");
    game.advance(1s);
    EXPECT_EQ(calls, 1);
}

TEST_F(FreeSpinDialogs, TheSummaryShowsTheTotal) {
    open({.coins = 1'234'567, .multiple = 5, .event = count});
    game.shot("free-spins-total");
    EXPECT_EQ(game.text("zi2"), "$1,234,567");
    game.tap("collect");
    game.advance(0.4s);
    EXPECT_EQ(calls, 1);
}

TEST(FreeSpinDialogWithoutArt, ClosesByItself) {
    Game game({.freshInstall = true});
    game.platform().fetcher().fail("longfreespin");
    game.enterEmptyScene();
    int calls = 0;
    create<FreeSpinDialog>()->show({.coins = 500, .event = [&] { ++calls; }});
    // Nothing is tapped or hidden here: without its layout the dialog has no button to offer, so
    // it has to go on unaided.
    game.advance(2s);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(game.takeMissing(), testing::Contains("longfreespin/freespin.csb"));
}

}  // namespace
}  // namespace valtoria
