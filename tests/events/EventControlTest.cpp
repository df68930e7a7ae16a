/*
 * Checks how timed events reach the player as dialogs and panels, and that the continuation given
 * to the dispatcher runs exactly once. The Continuation tests call the dispatcher directly and
 * count the runs. The Events tests play through a simulated server instead, which pushes events,
 * holds back replies or changes the login, and they look at what the game then shows.
 */
#include "src/UI/common/ExitDialog.h"
#include "src/UI/events/EventCollect5.h"
#include "src/UI/events/EventDialog0.h"
#include "src/UI/events/EventDialog1.h"
#include "src/UI/events/EventDialog2.h"
#include "src/UI/events/EventDialog5.h"
#include "src/UI/events/EventThemePanel0.h"
#include "src/UI/store/StoreDialog.h"
#include "tests/events/EventTable.h"

namespace valtoria {
namespace {

/// Hands the dispatcher the event of a level-up, and counts the runs of its continuation.
struct Continuation : testing::Test {
    void claim(int event, int type = 0, Seconds left = 60s) {
        // Starting from zero lets one test make several claims and judge each by itself.
        runs = 0;
        EventControl::getInstance().handleEvent({.event = event, .type = type, .left_time = left}, [this] { ++runs; });
    }

    int runs = 0;
};

TEST_F(Continuation, RunsAtOnceWhenNothingIsShown) {
    Game game({.level = 21, .configure = [](Config& config) { config.platform = "amazon"; }});
    game.enterEmptyScene();
    EventControl::getInstance().setEvent({.event = 2, .left_time = 60s});
    for (const auto& [event, type] : {std::pair{0, 0}, {3, 0}, {1, 2}, {2, 0}, {5, 0}}) {
        claim(event, type);
        // No time passes between the claim and this check, so the continuation has to run within
        // the call itself.
        EXPECT_EQ(runs, 1) << "event " << event;
        EXPECT_FALSE(game.shows<EventDialog>());
    }
}

TEST_F(Continuation, RunsOnceHoweverTheDialogCloses) {
    EventTable game;
    for (const auto& [event, closeButton] : {std::pair{1, "Button_2"}, {5, "Button_4"}, {2, "di/close"}}) {
        // The three ways are the dialog's own button, the back key, and waiting until the event's
        // 3 seconds run out.
        const std::vector<Callback> ways{[&, name = closeButton] { game.tap(name); }, [&] { game.back(); },
                                         [&] { game.advance(3s); }};
        for (const Callback& close : ways) {
            claim(event, 0, 3s);
            game.advance(1s);
            EXPECT_EQ(runs, 0);
            close();
            game.advance(0.6s);
            EXPECT_FALSE(game.shows<EventDialog>());
            // Goes past the event's own end, so that an expiry firing after the dialog was closed
            // by hand would show up as a second run.
            game.advance(3s);
            EXPECT_EQ(runs, 1) << "event " << event;
        }
    }
}

TEST_F(Continuation, IsHandedOnToTheStore) {
    EventTable game;
    claim(2);
    game.answer("di/gobuy");
    // Leaving for the store closes the dialog but must not count as the end: the continuation
    // passes to the store and runs when that is hidden.
    EXPECT_EQ(runs, 0);
    game.get<StoreDialog>().hide();
    EXPECT_EQ(runs, 1);
}

TEST(Events, ALoginGreetsWithOneStartDialogAndTheSaleComesFirst) {
    Game game({.level = 21});
    game.server.patch("login",
                      {{"event_list", {eventRecord(0, 0, 0, 60), eventRecord(3, 0, 9, 60), eventRecord(5, 0, 0, 60)}}});
    game.enterLobby();
    game.advance(2s);
    // The dialog of event 5 is the last node found, although its record came last of three.
    // Closing it brings up no other dialog, yet event 3 stays known.
    EXPECT_EQ(game.all<CCSNode>().back(), game.find<EventDialog5>().as<CCSNode>());
    game.back();
    game.advance(2s);
    EXPECT_FALSE(game.shows<EventDialog>());
    EXPECT_TRUE(EventControl::getInstance().getEvent(3));
}

TEST(Events, PushesBeforeTheLobbyWaitForIt) {
    Game game({.level = 21});
    game.server.hold("enter_lobby");
    game.reachChoice();
    game.tapWhenReady("later");
    // Waits until the request has gone out while its reply is held, so both pushes arrive between
    // login and lobby. They have to be kept and shown after the release.
    game.until([&] { return game.server.count("enter_lobby") > 0; });
    game.server.push(EVENT_START, eventRecord(1, 0, 0, 60));
    game.server.push(EVENT_START, eventRecord(2, 0, 0, 60));
    game.advance(1s);
    EXPECT_FALSE(game.shows<EventDialog>());

    game.server.release("enter_lobby");
    game.await<EventDialog2>();
    EXPECT_TRUE(game.shows<EventDialog1>());
    EXPECT_TRUE(game.showsPicture("sale_btn1.png"));
}

TEST(Events, AnotherPlayerInheritsNothing) {
    EventTable game;
    game.server.push(EVENT_START, eventRecord(1, 0, 500, 600));
    game.server.push(EVENT_STOP, eventRecord(5, 1, 500));
    game.advance(1s);
    // A different user id at the next login must drop both the running event and the stopped one
    // that was still to be collected.
    game.server.patch("login", {{"user_id", "someone else"}});
    game.reconnect();
    EXPECT_FALSE(game.events().getEvent(1));
    EXPECT_FALSE(game.shows<EventCollect5>());
}

TEST(Events, ABonusSceneOverTheMachineIsNoExit) {
    EventTable game;
    game.playUntilStart(TimedEvent::coinPool);
    game.answer("tuo/Button_1");
    const auto bonus = create<Scene>();
    // The pushed scene covers the machine and then uncovers it. Taking that for leaving and coming
    // back could add a second panel, hence the count of exactly one.
    bonus->push();
    game.advance(1s);
    bonus->pop();
    game.advance(1s);
    game.spinToRest();
    EXPECT_EQ(game.all<EventThemePanel0>().size(), 1U);
}

TEST(Events, SteadyPlayMeetsEachInTurnAfterAPause) {
    EventTable game(41);
    game.server.core().setUp({.coins = 1'000'000'000});
    game.restartAndEnter();
    for (const int expected : {0, 2, 0, 5}) {
        // Read before the spinning, so the difference covers this pause alone. If the previous
        // event had not given way to a pause, the loop would not spin and the count would fall
        // short.
        const auto spinsBefore = game.server.core().ledger().spins;
        while (game.calendar().phase == server::EventCalendar::Phase::pause) game.spinToRest();
        EXPECT_GE(game.server.core().ledger().spins - spinsBefore, server::EventCalendar::kSpinsPerPause);
        EXPECT_EQ(game.server.lastReceived(EVENT_START)["event"], expected);
        // Lets the event run out, and playing to rest then brings the game back to where the next
        // pause can be spun through.
        game.advance(15min);
        game.playToRest();
    }
}

}  // namespace
}  // namespace valtoria
