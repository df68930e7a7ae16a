/*
 * Quits the game in different states and compares the notifications it leaves scheduled with the
 * expected titles and delays. The server's login and lobby replies are patched before entering,
 * because the reminders are worked out from them. A quit game has to be restarted before the next
 * round, and its preferences carry over, including the turn of the bonus texts.
 */
#include <gmock/gmock.h>

#include "native/OfflinePlatform.h"
#include "src/Commands.h"
#include "src/Controllers/login/LoginControl.h"
#include "tests/support/Game.h"

namespace valtoria {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Countdowns keep running between the reply and the exit, so up to five seconds may be missing:
// for 600 s, anything above 595 and up to 600 passes.
auto reminder(const std::string& title, std::chrono::seconds delay) {
    return FieldsAre(title, testing::_, testing::AllOf(testing::Le(delay), testing::Gt(delay - 5s)));
}

const auto kComeBack = reminder("Time to have SLOTS fun!", 48h);

std::vector<native::Notification> remindersAtExit(Game& game) {
    LoginControl::getInstance().exitGame();
    EXPECT_TRUE(game.hasQuit());
    return game.disk().notifications.scheduled;
}

TEST(Reminders, ANewPlayerIsInvitedOnceAndTheBonusTextsTakeTurns) {
    Game game;
    // Null leaves out the events, and below the mega bonus, so that neither adds a reminder to the
    // list.
    game.server.patch(LOGIN, {{"event_list", nullptr}});
    game.server.patch(ENTER_LOBBY, {{"special_bonus_next_time", 600}, {"special_mega_bonus_next_time", nullptr}});
    game.enterLobby();
    // Removed after the lobby is reached, so that the exit finds no count.
    game.disk().preferences.remove("daily_bonus_count");
    EXPECT_THAT(remindersAtExit(game),
                ElementsAre(kComeBack, reminder("Valtoria - Play and Win!", 20h),
                            reminder("Free bonus coins are yours!", 600s), reminder("FREE COINS!", 24h)));
    EXPECT_EQ(game.disk().notifications.boot.value().title, "Valtoria™");

    game.skipTime(24h);
    // The first exit used the second of these texts, so the turn goes on with the other and then
    // comes back.
    for (const char* title : {"Your FREE bonus is waiting", "Free bonus coins are yours!"}) {
        game.restart();
        game.enterLobby();
        EXPECT_THAT(remindersAtExit(game), ElementsAre(kComeBack, reminder(title, 600s)));
    }
}

TEST(Reminders, AnEventIsAnnouncedOnlyWhileThereIsNoticeLeft) {
    Game game({.configure = [](Config& config) { config.apiVersion = 20150531; }});
    // With 20 hours left the reminder is due in 4, which is 16 hours before the end. The event
    // with 7 hours left is already past that point and gets none.
    const Json events = {{{"event", 1}, {"left_time", 20 * 3600}}, {{"event", 2}, {"left_time", 7 * 3600}}};
    game.server.patch(LOGIN, {{"event_list", events}, {"register_time", 86400}});
    game.server.patch(ENTER_LOBBY, {{"special_bonus_next_time", 0}, {"special_mega_bonus_next_time", nullptr}});
    game.disk().preferences.setInteger("notification_index", 1);
    game.enterLobby();
    EXPECT_THAT(remindersAtExit(game), ElementsAre(kComeBack, reminder("30th LEVEL BLAST!!!", 4h)));
    EXPECT_FALSE(game.disk().notifications.boot);
}

TEST(Reminders, NoneBeforeALoginOrWhenSwitchedOff) {
    Game game;
    game.reachChoice();
    EXPECT_THAT(remindersAtExit(game), IsEmpty());

    game.restart();
    game.disk().preferences.setInteger("notification", 0);
    game.enterLobby();
    EXPECT_THAT(remindersAtExit(game), IsEmpty());
    EXPECT_FALSE(game.disk().notifications.boot);
}

}  // namespace
}  // namespace valtoria
