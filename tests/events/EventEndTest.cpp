/*
 * Stages the end of four timed events at three awkward moments and checks that the player is paid
 * once and that no trace of the event stays. The fixture first brings an event up, then ends it
 * during play or behind a cut connection, and the test compares the client with the server's
 * calendar and ledger. A separate test shows that the events' pictures need no download, even on a
 * fresh install.
 */
#include <gmock/gmock.h>

#include "native/OfflinePlatform.h"
#include "src/UI/events/EventCollect5.h"
#include "src/UI/events/EventDialog0.h"
#include "src/UI/events/EventIcon1.h"
#include "src/UI/events/EventLobbyIcon0.h"
#include "tests/events/EventTable.h"

namespace valtoria {
namespace {

// The values index kMomentNames, so both must keep the same order and length.
enum class Moment { inMidSpin, inFreeSpins, offline };

struct Timed {
    const char* name;
    TimedEvent event;
    // The client's number for the event. Both pools share 0, so a check by id does not tell them
    // apart.
    int id;
};

constexpr Timed kTimedEvents[] = {{"CoinPool", TimedEvent::coinPool, 0},
                                  {"ExperiencePool", TimedEvent::experiencePool, 0},
                                  {"StoreSale", TimedEvent::doublePurchase, 2},
                                  {"RewardSale", TimedEvent::rewardSale, 5}};
constexpr const char* kMomentNames[] = {"InMidSpin", "InFreeSpins", "Offline"};

/// The store sale ends with the verdict on a purchase, and the others when their time runs out.
struct EventEnd : testing::TestWithParam<std::tuple<Timed, Moment>> {
    void start() {
        game.playUntilStart(timed.event);
        if (timed.event == TimedEvent::doublePurchase) {
            // The verdict is held back before the purchase is confirmed. Otherwise the sale could
            // end during start(), with nothing left for end() to release.
            game.server.hold("iab_verify");
            game.answer("di/gobuy");
            game.tapWhenReady("anniu6");
            game.tapWhenReady("sheet/confirm");
        } else {
            game.back();
        }
        game.advance(1s);
    }

    void end() { timed.event == TimedEvent::doublePurchase ? game.server.release("iab_verify") : game.runOut(); }

    void endInPlay() {
        // Cached spins go first, so that the next spin plays the forced result and not an older
        // one.
        game.ctl().cleanCacheSpins();
        game.server.core().forceFeature(moment == Moment::inFreeSpins ? "freeSpins" : "loss");
        game.spin();
        game.awaitResult();
        if (moment == Moment::inFreeSpins) game.until([&] { return game.ctl().freewin && game.ctl().spinning; });
        end();
        // The glance is set before playToRest() so that it watches the whole run. A failed ASSERT
        // leaves only the lambda, and the run goes on.
        game.robot.onGlance = [&] { ASSERT_FALSE(game.ctl().freewin && game.shows<EventDialog0>()); };
        game.playToRest();
        game.goToLobby();
    }

    void endOffline() {
        game.server.cut();
        // With the connection cut, the client can learn of the end only from the login in
        // reconnect(). clearOffers() spares an EventDialog, which the test still has to answer.
        game.server.reset("iab_verify");
        game.skipTime(20min);
        game.reconnect();
        game.clearOffers();
    }

    const Timed timed = std::get<Timed>(GetParam());
    const Moment moment = std::get<Moment>(GetParam());
    EventTable game;
};

TEST_P(EventEnd, IsPaidOnceAndLeavesNothingBehind) {
    start();
    moment == Moment::offline ? endOffline() : endInPlay();
    if (game.shows<EventDialog>()) game.answer("Button_1");
    game.advance(3s);

    EXPECT_EQ(game.calendar().phase, server::EventCalendar::Phase::pause);
    // The store sale pays through the purchase, so its id 2 expects no collect request, while 0
    // and 5 expect one.
    EXPECT_EQ(game.server.count(COLLECT_EVENT_BONUS), timed.id == 2 ? 0 : 1);
    EXPECT_TRUE(game.agreesWithLedger());
    EXPECT_FALSE(game.events().getEvent(timed.id));
    EXPECT_FALSE(game.showsPicture("sale_btn1.png"));

    game.reconnect();
    EXPECT_FALSE(game.shows<EventDialog>());
    EXPECT_TRUE(game.agreesWithLedger());
}

// Four events at three moments make twelve tests, with names such as RewardSaleOffline.
INSTANTIATE_TEST_SUITE_P(, EventEnd,
                         testing::Combine(testing::ValuesIn(kTimedEvents),
                                          testing::Values(Moment::inMidSpin, Moment::inFreeSpins, Moment::offline)),
                         [](const auto& info) {
                             return std::string(std::get<Timed>(info.param).name) +
                                    kMomentNames[static_cast<int>(std::get<Moment>(info.param))];
                         });

TEST(EventArt, ComesWithTheFirstStartAndIsNotFetchedAgain) {
    Game game({.level = 21, .freshInstall = true});
    game.server.patch("login", {{"event_list",
                                 {eventRecord(0, 0, 500, 600), eventRecord(1, 0, 500, 600), eventRecord(2, 0, 0, 600),
                                  eventRecord(5, 1, 500)}}});
    // The first run starts from the fresh install, the second from what the first has left behind.
    for (int run = 0; run < 2; ++run) {
        game.restart();
        game.enterLobby();
        game.advance(2s);
        EXPECT_TRUE(game.shows<EventDialog0>() && game.shows<EventLobbyIcon0>());
        EXPECT_TRUE(game.shows<EventIcon1>());
        EXPECT_TRUE(game.showsPicture("sale_btn1.png"));
        EXPECT_TRUE(game.shows<EventCollect5>());
    }
    EXPECT_THAT(game.platform().fetcher().requests(), testing::Each(testing::Not(testing::HasSubstr("res/event/"))));
}

}  // namespace
}  // namespace valtoria
