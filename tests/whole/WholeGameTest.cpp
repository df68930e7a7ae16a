/*
 * Plays the whole game against a practice server in the same process, with a Robot that walks to a
 * machine and plays until the game rests. One test goes through packages and platforms, one
 * compares the lobby's list with the machines that can be built, and the last cuts the connection
 * after every possible message. That one scripts the results on the server beforehand, so the
 * final coins can be worked out and compared exactly.
 */
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/User.h"
#include "src/Themes/init.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/play/PlayScene.h"
#include "tests/support/Failure.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

TEST(WholeGame, EveryEditionPlaysOnEveryPlatform) {
    for (const auto package :
         {std::string_view("com.kovistudio.zyp"), Config::kVideoPackage, Config::kReducedPackage}) {
        for (const auto target : {native::Target::desktop, native::Target::android, native::Target::wp8}) {
            SCOPED_TRACE(fmt::format("{} on target {}", package, static_cast<int>(target)));
            Game game({.target = target, .package = std::string(package), .freshInstall = true});
            Robot robot(game, 1);
            robot.walkTo(themeId::Long);
            robot.playToRest();
            game.tap("spin");
            robot.playToRest();
            EXPECT_EQ(robot.mismatch(), "");
            EXPECT_GE(game.server.core().ledger().spins, 1);
        }
    }
}

TEST(WholeGame, EachRegistryBuildsTheMachinesThatItsLobbyLists) {
    for (const auto package : {Config::kVideoPackage, Config::kReducedPackage}) {
        Game game({.package = std::string(package)});
        game.enterLobby();
        std::size_t playable = 0;
        // Held in a variable because the loop below refers into it; a temporary could be gone
        // before the first pass.
        const Json lobby = game.server.lastReceived("enter_lobby");
        for (const Json& entry : lobby["theme_info"]) {
            const int id = entry["theme_id"];
            // These two ids are passed over and not counted. The count must then equal the
            // registry's size, so a machine that the lobby does not list fails the test as well.
            if (id == 12 || id == 24) continue;
            ASSERT_TRUE(THEME_LIST(id)) << id;
            EXPECT_EQ(THEME_LIST(id)()->themeid, id);
            ++playable;
        }
        EXPECT_EQ(playable, (package == Config::kReducedPackage ? reducedRegistry() : defaultRegistry()).size());
    }
}

/// A player who buys coins, spins, and wins free spins and a pick game, and whose line breaks once on the way.
class InterruptedVisit {
public:
    // Thrown out of a frame to leave the robot's play at whatever point it has reached, and caught
    // in play().
    struct LineBroke {};

    explicit InterruptedVisit(int messages) {
        game.server.core().setUp({.level = 100, .coins = kPurse});
        game.server.cutAfter(messages);
        game.aroundFrame = [this](const Callback& run) {
            run();
            const bool isConnected = game.server.isConnected();
            // Throws at the change from connected to not connected alone. Frames before the first
            // connection pass, as do those after the break until the line is restored.
            if (std::exchange(wasConnected_, isConnected) && !isConnected) throw LineBroke{};
        };
        // Results that are asked for again after the break would otherwise be rolled at random.
        const Json line{{"win_lines", Json::array()}, {"total_win", kWin}};
        const Json bonus{{"bonus_game", {{"count", 12}, {"items", {100, 200, "end", 1, 1, 1, 1, 1, 1, 1, 1, 1}}}}};
        // Five results for three paid spins: a line win, a win of two free spins that use up the
        // next two line wins, and the pick game. That makes 3 * 777 from lines, and 100 + 200 from
        // the picks before "end".
        for (Json result : {line, Json{{"free_spins", 2}}, line, line, bonus}) {
            result["item_list"] = toJson(Board{Column(4, 8), Column(4, 7), Column(4, 6), Column(4, 5), Column(4, 4)});
            game.server.core().queueResult(std::move(result));
        }
    }

    /// False when the visit was over before the line broke.
    bool play() {
        try {
            goOn();
            return false;
        } catch (const LineBroke&) {
            // Time for the game to notice the loss, and after restore() time to connect again,
            // before play goes on from the start of goOn().
            game.advance(2s);
            game.server.restore();
            game.advance(2s);
            goOn();
            return true;
        }
    }

    /// What the visit leaves the player with, apart from the lobby's free coins.
    Coins expectedGain() const { return bought + 3 * kWin + 300 - 3 * PlayScene::runningControl()->totalBet(); }

    static constexpr Coins kPurse = 50'000'000, kWin = 777;
    Game game{{.batchSize = 2}};
    Robot robot{game, 1};
    Coins bought = 0;

private:
    // Runs again from the top after a break, so each step must bear repeating: the walk starts
    // from wherever the game is, the purchase is guarded, and the spins depend on what the server
    // still has queued.
    void goOn() {
        game.server.patch("enter_lobby", {{"total_bonus", nullptr}});
        robot.walkTo(themeId::Long);
        robot.playToRest();
        // Set before the first tap, so that a break during the purchase does not lead to a second
        // one.
        if (!std::exchange(hasPaid_, true)) {
            game.tap("buy_btn");
            game.tapWhenReady("anniu6");
            // Noted before the confirmation, because a break may throw out of the lines below, and
            // the coins bought must arrive all the same.
            bought = 180'000;
            game.tapWhenReady("sheet/confirm");
            robot.playToRest();
        }
        while (game.server.core().queuedResults() > 0) {
            game.tap("spin");
            robot.playToRest();
        }
    }

    bool wasConnected_ = false;
    bool hasPaid_ = false;
};

TEST(WholeGame, ALineThatBreaksAfterAnyMessageLosesNoCoin) {
    int messages = 0;
    // Each visit is cut one message later than the last, until one ends before its cut. That
    // unbroken visit is checked too.
    for (bool broke = true; broke;) {
        SCOPED_TRACE(fmt::format("cut after message {}", ++messages));
        InterruptedVisit visit(messages);
        broke = visit.play();
        ASSERT_EQ(visit.robot.mismatch(), "");
        // With the purchase made this is 50'000'000 + 180'000 + 2'331 + 300 less three bets. The
        // bet is read from the running machine, so the visit must still be alive and at its table.
        ASSERT_EQ(User::getInstance().coins, InterruptedVisit::kPurse + visit.expectedGain());
    }
    // Guards the loop itself: if the cut did not work, the first visit would end unbroken and the
    // test would pass after one round.
    EXPECT_GT(messages, 20);
}

}  // namespace
}  // namespace valtoria
