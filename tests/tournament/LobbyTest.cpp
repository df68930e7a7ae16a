/*
 * Drives the tournament lobby through a scripted server: its rows and their countdowns, the timing
 * of its list requests, its tabs, and the conditions for entering a tournament. The fixture
 * answers each list request with the current value of one shared JSON list, so a test changes that
 * list and lets time pass until the scene asks again. Entering is tested by tapping a row and
 * looking for the play scene one frame later. A derived fixture repeats this on a fresh install,
 * where the machine's art has to be fetched first.
 */
#include "native/OfflinePlatform.h"
#include "src/Model/Tournament.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/tournament/TourLobbyCellView.h"
#include "src/UI/tournament/TourLobbyScene.h"
#include "src/UI/tournament/TourPlayScene.h"
#include "src/UI/tournament/TourTableView.h"
#include "src/UI/tournament/TourView.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

constexpr const char* kList = "enter_tournament_lobby";

// Builds a valid record, then lets `changes` replace or add fields by key, so a test names just
// what matters to it.
Json entry(int id, int secondsLeft, const Json& changes = Json::object()) {
    Json fields{{"tournament_id", id},
                {"theme_id", themeId::Long},
                {"bet", 200},
                {"max_lines", 40},
                {"tournament_time", 600},
                {"tournament_time_left", secondsLeft},
                {"tournament_user_count", 57},
                {"tournament_coins_pool", 1234567},
                {"need_level", 1}};
    fields.update(changes);
    return fields;
}

class TourLobby : public testing::Test {
protected:
    explicit TourLobby(GameOptions options = {.level = 10}) : game(std::move(options)) {
        game.enterEmptyScene();
        // The handler reads `list` when a request arrives, not when it is registered. Later edits
        // therefore show up with the next refresh, with no need to register again.
        game.server.answer(kList, [this](const Json&) { return Json{{"tournament_list", list}}; });
    }

    void open(std::vector<Json> entries) {
        list = std::move(entries);
        create<TourLobbyScene>()->run();
        // Leaves time for the first request and its reply before the test looks at the rows.
        game.advance(0.5s);
    }

    Seconds untilNextRequest() {
        // The count is taken before waiting, so only a request sent from now on ends the wait. The
        // result is the time that took.
        const int sent = game.server.count(kList);
        return game.until([&] { return game.server.count(kList) > sent; });
    }

    bool entersOnTap(std::string_view row) {
        game.tap(row);
        game.frame();
        return game.shows<TourPlayScene>();
    }

    Game game;
    Json list;
};

TEST_F(TourLobby, RowsShowTheirTournamentAndCountDownWithoutTheServer) {
    open({entry(1, 30), entry(2, 3, {{"tournament_time", 0}})});
    game.server.reset(kList);
    // From here list requests get no reply, so the rows can change only by their own countdown.
    game.server.ignore(kList);
    EXPECT_EQ(game.text("tournament1/bet"), "40X200");
    EXPECT_EQ(game.text("tournament1/players"), "57");
    EXPECT_EQ(game.text("tournament1/pool"), "$1,234,567");
    // 30 of 600 seconds is 5 percent, and 5 percent of 153 is 7.65. The bar reports 8 of 153,
    // about 5.23 percent, which fits a fill in whole steps.
    EXPECT_NEAR(game.get<ProgressBar>("tournament1/timeBar").percent(), 100.0 * 8 / 153, 0.01);
    // A tournament_time of zero gives an empty bar and no division by zero.
    EXPECT_EQ(game.get<ProgressBar>("tournament2/timeBar").percent(), 0);

    game.advance(20s);
    EXPECT_EQ(game.text("tournament1/time"), "00:00:10");
    // Row 2 had 3 seconds left and 20 have passed; its clock stops at zero instead of going
    // negative.
    EXPECT_EQ(game.text("tournament2/time"), "00:00:00");
    EXPECT_EQ(game.server.count(kList), 2);

    kovi::scene()->onResume();
    EXPECT_LE(untilNextRequest(), 1.05s);
}

TEST_F(TourLobby, RefreshesSoonAfterTheEarliestEnd) {
    open({});
    // Each wait is worked out from a list that is one wait old.
    for (const auto& [left, wait] : {std::pair{500, 5}, {6, 3}, {-4, 1}}) {
        // The later end stands first in the list, so a wait taken from the first row would not
        // pass.
        list = Json::array({entry(1, 900), entry(2, left)});
        game.advance(2_frames);
        // The first two requests are let go by, because the waits before them may still rest on
        // the previous list. The third wait is the one measured.
        untilNextRequest();
        untilNextRequest();
        EXPECT_NEAR(untilNextRequest().count(), wait, 0.05) << left;
    }
}

TEST_F(TourLobby, AReplyWithoutAListIsAnEmptyOne) {
    game.server.answer(kList, [](const Json&) { return Json::object(); });
    open({});
    EXPECT_TRUE(game.shows<TourView>());
    EXPECT_FALSE(game.shows<TourLobbyCellView>());
    game.server.answer(kList, [](const Json&) { return Json{{"tournament_list", {entry(1, 500)}}}; });
    // Longer than the 5 seconds that the refresh test measures when no end is near, so at least
    // one new request falls within it.
    game.advance(6s);
    EXPECT_TRUE(game.shows("tournament1"));
}

TEST_F(TourLobby, ListsKeepTheRecordsThatCanBeRead) {
    // The second record has an unreadable id, the third is no object and the fourth has an
    // unreadable bet. The records around them must still become rows.
    open({entry(1, 500), entry(2, 500, {{"tournament_id", "two"}}), Json("noise"), entry(3, 500, {{"bet", "x"}}),
          entry(4, 500)});
    EXPECT_TRUE(game.shows("tournament1") && game.shows("tournament4"));
    EXPECT_FALSE(game.shows("tournament3"));

    const Json status{{"tournament_time_left", 60},
                      {"tournament_users",
                       {{{"user_id", 5}, {"tournament_stars", "many"}}, {{"user_id", 6}, {"tournament_rank", 1}}}},
                      {"tournament_prize", {100, "x", 50}}};
    // A bad user can be dropped alone because each carries its own id. Dropping "x" from the
    // prizes would move 50 from third place to second, so that list is given up as a whole.
    const auto read = Field(status).as<TournamentStatus>();
    EXPECT_EQ(read.tournament_users.size(), 1U);
    EXPECT_TRUE(read.tournament_prize.empty()) << "amounts are known by their places";
}

TEST_F(TourLobby, OnlyARunningOpenTournamentOfAKnownMachineIsEntered) {
    // One case per row: ended and above the player's level, running but above the level, an
    // unknown machine, and a level exactly equal to the player's 10. The enterable one is tapped
    // last, since it leaves the lobby.
    open({entry(1, 0, {{"need_level", 30}}), entry(2, 99, {{"need_level", 30}}), entry(3, 99, {{"theme_id", 12}}),
          entry(4, 99, {{"need_level", 10}})});
    EXPECT_FALSE(entersOnTap("tournament1"));
    // The end is looked at before the level, so a finished tournament gives no hint about the
    // level it needed.
    EXPECT_FALSE(game.shows("tournament1/level"));
    EXPECT_FALSE(entersOnTap("tournament2"));
    EXPECT_EQ(game.text("tournament2/level"), "30");
    game.advance(0.5s);
    game.shot("tour-locked");
    EXPECT_TRUE(game.shows("tournament2/lock"));
    EXPECT_FALSE(game.shows("tournament4/lock"));
    EXPECT_FALSE(entersOnTap("tournament3"));
    EXPECT_TRUE(entersOnTap("tournament4"));
    EXPECT_EQ(game.lastSent("enter_tournament_theme"), (Json{{"tournament_id", 4}}));
}

TEST_F(TourLobby, TheMachineStaysShownBehindItsLoadingView) {
    // With the entry reply held back, the loading view stays up long enough to look behind it.
    game.server.hold("enter_tournament_theme");
    open({entry(1, 99)});
    ASSERT_TRUE(entersOnTap("tournament1"));
    game.advance(1s);
    EXPECT_TRUE(game.shows("loading"));
    for (const char* part : {"header", "footer", "tempLayer"}) EXPECT_TRUE(game.shows(part)) << part;
}

TEST_F(TourLobby, AReloadKeepsTheScrollPositionWhileItFits) {
    std::vector<Json> ten;
    for (int id = 1; id <= 10; ++id) ten.push_back(entry(id, 500));
    open(ten);
    game.get<TableView>("table").setOffset({0, -20});
    // An eleventh row leaves the old offset valid, so the reload must not jump and row 10 stays
    // within reach.
    list.push_back(entry(11, 500));
    game.advance(6s);
    EXPECT_TRUE(game.canTap("tournament10"));

    // Three rows are too few for the old offset, so the table has to settle at a new one.
    list = Json::array({entry(1, 500), entry(2, 500), entry(3, 500)});
    game.advance(6s);
    EXPECT_EQ(game.get<TableView>("table").offset().y, TourTableView::kRowSize.height);
}

TEST_F(TourLobby, TabsShowTheirOwnDataAndTheHistoryIsAskedForOnce) {
    game.server.answer("tournament_history", [](const Json&) {
        return Json::parse(R"({"tournament_history_list": [
            {"theme_id": 10, "tournament_coins": 52000, "tournament_rank": 3, "tournament_start_ts": "2026-01-04 09:30:00"},
            {"theme_id": 10, "tournament_coins": 0, "tournament_rank": 140, "tournament_start_ts": "2026"}]})");
    });
    open({entry(1, 500)});
    EXPECT_FALSE(game.canTap("tour"));
    game.tap("history");
    // Changed while the history tab is open: the refresh must bring no lobby rows onto that tab,
    // yet the new row must be there on return.
    list.push_back(entry(2, 500));
    game.advance(6s);
    // The start time is cut to its day, while the shorter "2026" is shown as it came.
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"$52,000", "3", "2026-01-04", "2026"}));
    EXPECT_FALSE(game.shows<TourLobbyCellView>());
    game.shot("tour-history");

    game.tap("help");
    game.shot("tour-help1");
    // A drag of 60 to the left turns the help page, and the marker moves with it.
    game.drag({600, 220}, {540, 220});
    game.advance(1s);
    EXPECT_EQ(game.get("marker").position().x, 527.5);
    game.shot("tour-help2");

    game.tap("history");
    // The second visit to the tab uses the data already received.
    EXPECT_EQ(game.server.count("tournament_history"), 1);
    game.tap("tour");
    EXPECT_TRUE(game.shows("tournament2"));
    game.back();
    game.await<LobbyScene>();
}

struct TourLobbyOnAFreshInstall : TourLobby {
    TourLobbyOnAFreshInstall() : TourLobby({.level = 100, .freshInstall = true}) {}
};

TEST_F(TourLobbyOnAFreshInstall, MissingArtIsFetchedOnceAndOutlivesTheTab) {
    auto& fetcher = game.platform().fetcher();
    const auto fetches = [&] {
        return std::ranges::count_if(fetcher.requests(), [](const auto& url) { return url.ends_with("theme10.md5"); });
    };
    // The delay keeps the download running across both taps, so the second tap could start another
    // fetch if nothing prevented it.
    fetcher.delay("theme10.md5", 2s);
    open({entry(1, 500)});
    EXPECT_FALSE(entersOnTap("tournament1"));
    EXPECT_FALSE(entersOnTap("tournament1"));
    EXPECT_TRUE(game.shows("tournament1/download"));
    EXPECT_EQ(fetches(), 1);
    game.shot("tour-download");

    game.tap("help");
    // The download ends while the help tab is open. Its result must not depend on the row that
    // started it still being on screen.
    game.advance(5s);
    game.tap("tour");
    EXPECT_FALSE(game.shows("download"));
    EXPECT_TRUE(entersOnTap("tournament1"));
}

}  // namespace
}  // namespace valtoria
