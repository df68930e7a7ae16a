#include <thread>

#include "server/Core.h"
#include "server/net/GameListener.h"
#include "server/net/ResourceServer.h"
#include "tests/support/Installation.h"
#include "tests/support/Process.h"
#include "tests/support/Table.h"
#include "tests/support/TempFolder.h"

namespace valtoria {
namespace {

/// The practice server on loopback ports, as the game meets it on a real network, serving from a thread of the test.
class LiveServer {
public:
    /// `prepare` sees the core before any player does.
    explicit LiveServer(const std::filesystem::path& database, const std::function<void(server::Core&)>& prepare = {})
        : core_({.database = database, .seed = 7, .level = 100}) {
        if (prepare) prepare(core_);
        thread_ = std::thread([this] { game_.run(); });
    }
    ~LiveServer() { stop(); }

    /// The arguments of valtoria-player that lead to this server.
    std::vector<std::string> player(const TempFolder& data, int theme, std::string step) const {
        return {"valtoria-player",     data.path(),    std::to_string(game_.port()), std::to_string(resources_.port()),
                std::to_string(theme), std::move(step)};
    }

    /// Stops serving, and then tells what the player has.
    server::Ledger stop() {
        if (thread_.joinable()) {
            game_.stop();
            thread_.join();
        }
        return core_.ledger();
    }

private:
    server::Core core_;
    server::GameListener game_{core_, 0};
    const server::ResourceServer resources_{installation::folder() / "www", 0};
    std::thread thread_;
};

/// Plays a spin in a game that was killed before, and checks that it holds what the server holds.
void playOnAfterTheKill(LiveServer& server, const TempFolder& data) {
    Process game(server.player(data, themeId::Long, "spin"));
    Coins coins = -1;
    ASSERT_EQ(std::sscanf(game.awaitLine("spun").c_str(), "spun coins=%ld", &coins), 1);
    ASSERT_EQ(game.wait(), EXIT_SUCCESS);
    const server::Ledger ledger = server.stop();
    EXPECT_EQ(coins, ledger.coins) << "the game shows other coins than the server holds";
    EXPECT_EQ(ledger.openBonusCoins, 0) << "a pick game was left unpaid";
    EXPECT_GE(ledger.spins, 1);
}

TEST(KilledGame, StartsAnewAfterDyingDuringADownload) {
    const TempFolder data;
    LiveServer server(data.path() / "practice.db");
    // Before the fetch of the machine's zip, in it, in its unpacking, and once it may be done.
    for (const auto wait : {0ms, 40ms, 150ms, 600ms}) {
        Process game(server.player(data, themeId::Long, "download"));
        game.awaitLine("downloading");
        std::this_thread::sleep_for(wait);
        game.kill();
        if (wait == 0ms) ASSERT_FALSE(exists(data.path() / "cache/theme_resource/theme10/paytable/01.png"));
    }
    playOnAfterTheKill(server, data);
}

TEST(KilledGame, ResumesThePickGameThatItDiedIn) {
    const TempFolder data;
    const auto database = data.path() / "practice.db";
    {
        LiveServer server(database, [](server::Core& core) { core.forceFeature("bonus"); });
        Process game(server.player(data, themeId::Long, "pick"));
        game.awaitLine("picking");
        game.kill();
        ASSERT_GT(server.stop().openBonusCoins, 0) << "the game died in no pick game";
    }
    // The server has been restarted meanwhile, too.
    LiveServer server(database);
    playOnAfterTheKill(server, data);
}

}  // namespace
}  // namespace valtoria
