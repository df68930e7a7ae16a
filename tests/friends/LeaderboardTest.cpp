/*
 * Plays the leaderboard dialog inside a simulated game with a test server behind it, then checks
 * the server's own ranking through a bare client. The helpers that open and close the dialog also
 * move the game's clock, so their waits count towards the age of a cached board. Expected values
 * are largely read from the server's last reply instead of being written down, and request counts
 * tell a cached board from a fetched one.
 */
#include "src/UI/common/LazySprite.h"
#include "src/UI/common/LoadingDialog.h"
#include "src/UI/friends/LeaderboardDialog.h"
#include "tests/lobby/Lobby.h"
#include "tests/server/Client.h"

namespace valtoria {
namespace {

// The tabs are tapped by position, so these points have to follow the dialog's layout.
constexpr Vec2 kCoinsTab{180, 405};
constexpr Vec2 kDiamondTab{380, 405};
constexpr Vec2 kWinTab{600, 405};

// Besides waiting for the button, this lets a second pass for the reply to arrive. With a held
// command the dialog is still waiting when it returns.
void open(Lobby& game) {
    game.tapWhenReady("background/leaderboard");
    game.advance(1s);
}

void close(Lobby& game) {
    game.back();
    game.advance(0.5s);
}

TEST(Leaderboard, ShowsEachBoardByPeriodAndKeepsThemForFiveMinutes) {
    Lobby game;
    game.arrive();
    open(game);
    game.shot("leaders-coins");
    // With nothing cached yet, the first request asks for a forced refresh. The one sent after the
    // cache has expired, further down, carries 0 instead.
    EXPECT_EQ(game.lastSent("get_lb_coin")["is_force_refresh"], 1);
    EXPECT_EQ(game.text("leaderboard/score"), "100,000");
    // Rows are named after their place, so the rank on display leads to the player's own row: rank
    // 7 would give "place7".
    EXPECT_THAT(game.text("place" + game.text("rank")), testing::HasSubstr(" (You)100,000"));

    // Holding the reply keeps the dialog waiting, so that the empty list and the loading dialog
    // can both be observed before the data is let through.
    game.server.hold("get_lb_diamond");
    game.tapAt(kDiamondTab);
    game.advance(0.5s);
    EXPECT_FALSE(game.shows("place1"));
    EXPECT_TRUE(game.shows<LoadingDialog>());
    game.server.release("get_lb_diamond");
    game.tapWhenReady("timePoint/total");
    game.advance(0.5s);
    game.shot("leaders-diamonds");
    // A player's entry is an array with the score at index 1, and the first entry is the leader.
    const Coins best = game.server.lastReceived("get_lb_diamond")["total"]["players"][0][1];
    EXPECT_THAT(game.text("place1"), testing::EndsWith(FONTS::commas(best)));

    // A round adds one minute and the helpers' 1.5 seconds, so the coin board is a little over one
    // minute old in the first round and a little over two in the second.
    for (const char* age : {"Updated 1 min ago", "Updated 2 mins ago"}) {
        close(game);
        game.advance(1min);
        open(game);
        EXPECT_TRUE(game.showsText(age));
        game.tapAt(kDiamondTab);
        // No time passes between the tap and this check, so the diamond board has to come from the
        // cache.
        EXPECT_TRUE(game.shows("timePoint/yesterday"));
    }
    // One request for each board so far: reopening the dialog and changing tabs twice has added
    // none.
    EXPECT_EQ(game.server.count("get_lb_coin") + game.server.count("get_lb_diamond"), 2);

    close(game);
    // Two minutes and some seconds have gone by already; three more take the coin board past its
    // five minutes, and the next opening fetches it again.
    game.advance(3min);
    open(game);
    EXPECT_EQ(game.server.count("get_lb_coin"), 2);
    EXPECT_EQ(game.lastSent("get_lb_coin")["is_force_refresh"], 0);

    close(game);
    // The cached board is only seconds old here, but it belongs to another user and must not be
    // shown to this one.
    User::getInstance().user_id = "4711";
    open(game);
    EXPECT_EQ(game.server.count("get_lb_coin"), 3);
}

TEST(Leaderboard, ThePicturesOfTheFirstThreeFillTheirFrames) {
    Lobby game;
    game.arrive();
    open(game);
    // Measures in world coordinates, so the scales of the node and its ancestors count: a node 200
    // wide at a total scale of 0.45 measures 90.
    const auto width = [](const Node& node) { return node.toWorld({node.size().width, 0}).x - node.toWorld({}).x; };
    int framed = 0;
    for (const auto& picture : game.all<LazySprite>()) {
        const auto frame = picture->parent().as<Sprite>();
        // Other lazily loaded pictures may be on screen, so those without this frame as their
        // parent are passed over.
        if (!frame || frame->picture() != "gift/wanjia.png") continue;
        ++framed;
        EXPECT_NEAR(width(*picture), 0.9F * width(*frame), 0.01);
    }
    // Without this count the test would pass with no picture checked at all, for instance after
    // the frame's picture was renamed.
    EXPECT_EQ(framed, 3);
}

TEST(Leaderboard, EveryPeriodOfEveryBoardShowsWhatTheServerRanked) {
    Lobby game;
    game.arrive();
    open(game);
    // Coins come last because that board is loaded on opening. Going back to it must use the
    // cache, which the request count at the end confirms.
    const std::pair<int, Vec2> tabs[]{{2, kDiamondTab}, {3, kWinTab}, {1, kCoinsTab}};
    for (const auto& [tab, place] : tabs) {
        game.tapAt(place);
        game.advance(0.5s);
        // One reply holds all periods of a board, so it is read once for each tab and the periods
        // are then compared against it.
        const Json board = game.server.lastReceived(leaderboardCatalog(tab).command);
        for (const auto& period : leaderboardCatalog(tab).periods) {
            const std::string key{period.key};
            SCOPED_TRACE(key);
            game.tap("timePoint/" + key);
            game.shot(fmt::format("leaders-{}-{}", tab, key));
            const Json& shown = board[key];
            const Json& players = shown["players"];
            EXPECT_EQ(game.text("rank"), std::to_string(shown["rank"].get<int>()));
            EXPECT_EQ(game.text("leaderboard/score"), FONTS::commas(shown["score"]));
            EXPECT_THAT(game.text("place1"), testing::EndsWith(FONTS::commas(players[0][1])));
            EXPECT_THAT(game.text(fmt::format("place{}", shown["rank"].get<int>())), testing::HasSubstr(" (You)"));
            // Separators stand between rows, so three players need two.
            EXPECT_EQ(game.all("separator").size(), players.size() - 1);
        }
    }
    EXPECT_EQ(game.server.count("get_lb_coin"), 1);
}

TEST(Leaderboard, MakesDoWithShortAndMissingLists) {
    Lobby game;
    // Three entries of different length for a single period: a complete one, one without a score
    // and one without a name.
    game.server.answer("get_lb_win", [](const Json&) {
        return Json::parse(R"({"today": {"rank": 2, "players":
            [[77, 123456789012, "Maximiliana Featherstonehaugh"], [5], [1, 40]]}})");
    });
    game.arrive();
    open(game);
    game.tapAt(kWinTab);
    game.advance(0.5s);
    game.shot("leaders-wins");
    // The nameless entry is third in the list but lands on place 2 with a made-up name. Two
    // separators mean three rows, so the entry without a score keeps a row too.
    EXPECT_EQ(game.text("place2"), "2Player1 (You)40");
    EXPECT_EQ(game.all("separator").size(), 2U);
    // The reply has no such period, which must show as an empty list with rank 0.
    game.tap("timePoint/yesterday");
    EXPECT_FALSE(game.shows("place1"));
    EXPECT_EQ(game.text("rank"), "0");
}

TEST(Leaderboard, LeavesOutWhatItCannotReadAndTakesTheSpinnerAway) {
    // Each case gives a label, the reply and the expected first row, where an empty text means no
    // row. In the first case a single entry is readable and moves up to place 1; in the second a
    // bad rank costs the whole period, although its players are fine.
    const std::tuple<const char*, const char*, const char*> cases[]{
        {"an id or a score that is no number",
         R"({"current": {"players": [[77, "lots"], [1, 40], [[3], 9], "noise"]}})", "1Player1 (You)40"},
        {"a rank that is no number", R"({"current": {"rank": "first", "players": [[1, 40]]}})", ""},
        {"players that are no list", R"({"current": {"rank": 1, "players": "none"}})", ""},
    };
    for (const auto& [label, reply, first] : cases) {
        SCOPED_TRACE(label);
        Lobby game;
        game.server.answer("get_lb_coin", [reply](const Json&) {
            Json board = Json::parse(reply);
            // A sound second period goes into each reply to show that damage in one period leaves
            // the other usable.
            board["history"] = {{"rank", 1}, {"players", {{1, 50}}}};
            return board;
        });
        game.arrive();
        open(game);
        EXPECT_FALSE(game.shows<LoadingDialog>());
        EXPECT_TRUE(game.log.contains("skipped a record"));
        EXPECT_EQ(game.shows("place1") ? game.text("place1") : "", first);
        game.tap("timePoint/history");
        EXPECT_EQ(game.text("place1"), "1Player1 (You)50");
    }
}

TEST(Leaderboard, TheBackKeyEndsAWaitAndALateReplyOnlyFillsTheCache) {
    Lobby game;
    game.server.hold("get_lb_coin");
    game.arrive();
    open(game);
    // The reply is still held, so this closes a dialog that is waiting for its data.
    close(game);
    EXPECT_FALSE(game.shows<LoadingDialog>());
    game.server.release("get_lb_coin");
    game.advance(1s);
    EXPECT_FALSE(game.shows<LeaderboardDialog>());
    // The late reply has filled the cache without bringing the dialog back, so this opening shows
    // rows and sends no second request.
    open(game);
    EXPECT_TRUE(game.shows("place1"));
    EXPECT_EQ(game.server.count("get_lb_coin"), 1);
}

TEST(Leaderboard, TheServerMovesScoresFromTodayToYesterday) {
    server::TestServer host;
    server::Client client(host);
    client.logIn();
    client.enter();
    // The second spin wins nothing, so the score of 9000 has to outlast a later, poorer result.
    for (const Coins win : {9000, 0}) {
        host.core.queueResult(server::exactResult({{"total_win", win}, {"win_lines", Json::array()}}));
        client.spin();
    }
    const server::Ledger ledger = host.core.ledger();
    const Json coins = client.send("get_lb_coin");
    EXPECT_EQ(coins["current"]["score"], ledger.coins);
    EXPECT_GE(coins["history"]["score"], 108'500);

    const std::pair<const char*, Coins> boards[]{{"get_lb_win", 9000}, {"get_lb_diamond", ledger.experience}};
    // The clock moves a day after each round: the score stands under today at first, under
    // yesterday next and under neither on the third day, while the total keeps it throughout.
    for (int daysLater = 0; daysLater < 3; ++daysLater, host.advance(24h)) {
        for (const auto& [command, score] : boards) {
            const Json board = client.send(command);
            EXPECT_EQ(board["today"]["score"], daysLater == 0 ? score : 0);
            EXPECT_EQ(board["yesterday"]["score"], daysLater == 1 ? score : 0);
            const Json& total = board["total"];
            // Ranks start at 1 and indexes at 0, hence the subtraction.
            EXPECT_EQ(total["players"][total["rank"].get<int>() - 1], (Json{ledger.account, score}));
            // Sorted from high to low by score alone; equal scores may stand in either order.
            EXPECT_TRUE(std::ranges::is_sorted(total["players"].get<std::vector<Json>>(), std::greater{},
                                               [](const Json& entry) { return entry[1].get<Coins>(); }));
        }
    }
}

}  // namespace
}  // namespace valtoria
