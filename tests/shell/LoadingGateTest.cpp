/*
 * Checks the progress count that holds back the lobby until sale zips, lobby data and theme logos
 * have been dealt with, and the timing of the background download queue. The gate tests withhold
 * the server's lobby reply and call onLoginData themselves, which lets them read the percentage
 * between steps. Delays and failures set on the fetcher decide which shares are still open at that
 * moment.
 */
#include <gmock/gmock.h>

#include "native/OfflinePlatform.h"
#include "src/Commands.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/DownloadManager.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/FacebookLoginScene.h"
#include "src/UI/login/LoginScene.h"
#include "tests/support/Game.h"

namespace valtoria {
namespace {

using testing::Contains;
using testing::EndsWith;

/// A first login whose lobby reply is the test's to give.
class LoadingGate : public testing::Test {
protected:
    LoadingGate() { game.server.ignore(ENTER_LOBBY); }

    void logIn(const std::string& sale) {
        // The reply must be patched before the tap, because the tap starts the login that reads
        // it.
        game.server.patch(LOGIN, {{"sale_name", sale}});
        game.tapWhenReady("later");
        game.advance(1s);
    }

    static LoginControl& login() { return LoginControl::getInstance(); }
    native::FolderFetcher& fetcher() { return game.platform().fetcher(); }

    Game game;
};

TEST_F(LoadingGate, EachSaleZipAddsItsPartAlsoWhenItFails) {
    fetcher().delay("sale/20150729_topoff", 3s);
    fetcher().fail("sale/20150729_promotion");
    fetcher().serve("sale/20150729.md5", "1");
    // This one fails after its download, when the content turns out not to be a zip.
    fetcher().serve("sale/20150729.zip", "no zip");
    logIn("20150729");
    EXPECT_TRUE(game.shows<LoginScene>());
    // Without a sale the count stands at 54 here, as the next test shows; the delayed zip still
    // owes 6. Empty logo lists then add 46, which makes 94.
    EXPECT_EQ(login().percent(), 48);
    EXPECT_EQ(login().saleName(), "20150729");
    EXPECT_THAT(fetcher().requests(), Contains(EndsWith("/sale/20150729_firstPuchase.md5")));

    login().onLoginData({}, {}, {});
    EXPECT_EQ(login().percent(), 94);
    game.await<LobbyScene>();
    EXPECT_EQ(login().percent(), 0);
}

TEST_F(LoadingGate, WaitsForEachDistinctLogoAlsoOneThatAnEarlierLoginAskedFor) {
    fetcher().delay("theme901/round.png", 4s);
    logIn("none");
    EXPECT_EQ(login().percent(), 54);
    // Repeats within a list count once, while 901 in two lists means two pictures. Of the four,
    // three arrive at 6.5 each and the delayed one is open.
    login().onLoginData({900, 901, 900}, {901}, {902});
    game.advance(1s);
    EXPECT_EQ(login().percent(), 74 + 3 * 6.5);

    // The new login needs the picture whose first request is still running. It has to wait for
    // that request instead of sending another.
    game.server.cut();
    game.server.restore();
    game.advance(0.5s);
    login().onLoginData({900, 901}, {901}, {902});
    game.advance(0.5s);
    EXPECT_FALSE(game.shows<LobbyScene>());
    game.await<LobbyScene>({}, 4s);
    EXPECT_THAT(fetcher().requests(), Contains(EndsWith("theme901/round.png")).Times(1));
    EXPECT_THAT(fetcher().requests(), Contains(EndsWith("theme_logo/theme902/grey.png")));
}

TEST_F(LoadingGate, SharesOfAnAbandonedLoginOpenNothing) {
    fetcher().delay("sale/", 2s);
    logIn("20150803");
    login().onLoginData({}, {}, {});
    // The logout comes while the sale downloads are still pending. The 30 seconds then let them
    // finish late, when they must no longer open the lobby.
    game.server.push("force_facebook_logout");
    game.advance(30s);
    EXPECT_TRUE(game.shows<FacebookLoginScene>());
}

TEST(BackgroundDownloads, StartThreeMinutesAfterTheLobbyOneAtATimeAndEachOnce) {
    using enum DownloadManager::Kind;
    Game game;
    game.reachChoice();
    auto& queue = DownloadManager::getInstance();
    queue.addTask("later/a", zip);
    queue.addTask("later/b.png", file);
    queue.addTask("later/a", zip);
    queue.addTask("later/c.png", file);
    game.enterEmptyScene();

    const auto& requests = game.platform().fetcher().requests();
    const auto timeUntil = [&](std::string_view ending) {
        // Looks at the latest request only and measures from the call, so the three waits add up:
        // 180, 300 and 420 seconds after the lobby. A repeated later/a would take a turn and push
        // later/b.png back.
        return game.until([&] { return requests.back().ends_with(ending); }, 200s).count();
    };
    EXPECT_NEAR(timeUntil("later/a.md5"), 180, 0.1);
    EXPECT_NEAR(timeUntil("later/b.png"), 120, 0.1);
    EXPECT_NEAR(timeUntil("later/c.png"), 120, 0.1);
}

}  // namespace
}  // namespace valtoria
