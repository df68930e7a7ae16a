/*
 * Feeds level-up records to a LevelUpDialog and checks what it shows and when its caller goes on.
 * A tap on "claim" can lead to a plain close, an offered theme, an event or a share, and the tests
 * follow each way to a single callback or to the closed dialog. The fixture runs without a lobby;
 * the sharing test enters a connected one first, then runs a scene of its own.
 */
#include "src/Model/User.h"
#include "src/UI/play/LevelUpDialog.h"
#include "tests/ui/DialogTest.h"

namespace valtoria {
namespace {

LevelUpRecord reaching(int level) {
    return {.level = level, .level_up_bonus = 125'000, .bet_per_line = 2500, .special_base_bonus = 48'000};
}

class LevelUpDialogs : public DialogTest {
protected:
    Handle<LevelUpDialog> open(const LevelUpRecord& record) {
        const auto dialog = create<LevelUpDialog>();
        // The order matters: the dialog is created while User still holds the old bonus, and User
        // gets the new one before show(). The arrow test relies on this to compare 40'000 with
        // 48'000.
        User::getInstance().setSpecialBaseBonus(record.special_base_bonus);
        dialog->show(record, count);
        game.advance(3s);
        return dialog;
    }
};

TEST_F(LevelUpDialogs, TheLevelDecidesItsScaleAndTheShareOption) {
    // The levels sit on the borders: one, two and three digits give the scales 1, 0.8 and 0.6, and
    // between 15 and 16 the thanks give way to the share button.
    for (const auto& [level, scale] : {std::pair{9, 1.F}, {15, 0.8F}, {16, 0.8F}, {100, 0.6F}}) {
        const auto dialog = open(reaching(level));
        game.shot("level-" + std::to_string(level));
        EXPECT_EQ(game.get("levelLabel").scale().x, scale);
        EXPECT_EQ(game.shows("shareBtn"), level >= 16);
        EXPECT_EQ(game.showsText("Thanks for playing!"), level < 16);
        EXPECT_FALSE(game.shows("isShare"));
        dialog->removeFromParent();
    }
}

TEST_F(LevelUpDialogs, ArrowsCompareWithTheValuesFromBeforeTheLevelUp) {
    User::getInstance().setSpecialBaseBonus(40'000);
    auto record = reaching(5);
    const auto first = open(record);
    EXPECT_TRUE(game.shows("denghao") && game.shows("arrow2"));
    EXPECT_FALSE(game.shows("arrow1") || game.shows("denghao2"));
    first->removeFromParent();

    // User holds 48'000 since the first opening, so the bonus no longer rises; this flag brings up
    // the other pair, arrow1 and denghao2.
    record.maxBetUp = true;
    open(record);
    EXPECT_TRUE(game.shows("arrow1") && game.shows("denghao2"));
}

TEST_F(LevelUpDialogs, ClaimActsOnceEvenWithoutALevel) {
    open({});
    game.shot("level-none");
    EXPECT_FALSE(game.showsText("Thanks for playing!")) << "without a level only the animation shows";
    // The place is read before the first tap, so that the second one hits the same spot whatever
    // the button has become.
    const Vec2 claim = game.get("claim").worldPosition();
    game.tapAt(claim);
    game.tapAt(claim);
    EXPECT_EQ(calls, 1);
}

TEST_F(LevelUpDialogs, AnUnlockedThemeIsOfferedInPlaceOfTheEvent) {
    auto record = reaching(12);
    // Both a theme and an event are set, and the theme wins: the dialog stays open with its
    // picture, and the callback waits for an answer.
    record.unlock_theme = 10;
    record.event = EventRecord{.event = 1};
    open(record);
    game.tap("claim");
    game.advance(2.1s);
    game.shot("level-new-game");
    EXPECT_FALSE(game.shows("claim"));
    EXPECT_TRUE(game.showsPicture("theme10/round.png"));
    EXPECT_EQ(calls, 0);

    game.tap("later");
    // Three taps in a row, on two different buttons, still count as one answer.
    game.tap("later");
    game.tap("pin");
    EXPECT_EQ(calls, 1);
}

TEST_F(LevelUpDialogs, AnEventClosesTheDialogBeforeTheCallerGoesOn) {
    auto record = reaching(12);
    record.event = EventRecord{.event = 1};
    const auto dialog = open(record);
    game.tap("claim");
    game.advance(0.5s);
    EXPECT_EQ(calls, 0);
    game.advance(0.2s);
    // An empty handle means that the dialog is gone, here between 0.5 s and 0.7 s after the tap.
    EXPECT_FALSE(dialog);
}

TEST(LevelUpSharing, GoesOnOnceAfterTheShare) {
    Game game;
    game.enterLobbyConnected();
    create<Scene>()->run();
    game.frame();
    int calls = 0;
    create<LevelUpDialog>()->show(reaching(16), [&] { ++calls; });
    game.advance(2s);
    game.shot("level-share");
    EXPECT_TRUE(game.shows("isShare"));

    game.tap("claim");
    // With sharing on, the claim alone does not go on; the share has to be confirmed first.
    EXPECT_EQ(calls, 0);
    game.tapWhenReady("confirm");
    game.advance(2s);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.canTap("claim"));
}

}  // namespace
}  // namespace valtoria
