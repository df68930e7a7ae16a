#include "bench/Measures.h"
#include "native/DesktopPlatform.h"
#include "src/Common/Config.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Include.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/FacebookLoginScene.h"
#include "tests/support/Failure.h"
#include "tests/support/Installation.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace valtoria::bench {

Milliseconds startTime() {
    const TempFolder folder;
    Process server({"valtoria-server", "--data", folder.path() / "server", "--resources",
                    installation::folder() / "www", "--port", "0", "--http-port", "0"});
    int gamePort = 0, httpPort = 0;
    if (std::sscanf(server.awaitLine("listening").c_str(), "listening game=%d http=%d", &gamePort, &httpPort) != 2) {
        throw Failure("the server named no ports");
    }

    // The first start stores the login and fills the cache.
    std::array<Milliseconds, 4> times;
    for (Milliseconds& time : times) {
        const auto start = std::chrono::steady_clock::now();
        Process game(
            {"valtoria-bench", "--until-lobby", folder.path(), std::to_string(gamePort), std::to_string(httpPort)});
        game.awaitLine("lobby");
        time = std::chrono::steady_clock::now() - start;
        game.awaitLine("done");
    }
    std::sort(times.begin() + 1, times.end());
    return times[2];
}

void runUntilLobby(const std::filesystem::path& dataFolder, int gamePort, int httpPort) {
    const Config config{.cachedir = "cache",
                        .target = native::Target::android,
                        .gamePort = static_cast<std::uint16_t>(gamePort),
                        .resourceServer = fmt::format("http://127.0.0.1:{}/slots_game_0001/Resources/", httpPort)};
    Include machine;
    native::DesktopPlatform desktop(
        {.dataFolder = dataFolder, .target = config.target, .resourceServer = config.resourceServer}, machine.log);
    App app(machine.outside(), desktop.platform(), config);
    const App::Scope scope(app);
    app.start(installation::folder());

    const auto runUntil = [&](const std::function<bool()>& done) {
        while (!done()) {
            app.update(machine.window.waitForFrame());
            director().draw();
            director().endFrame();
        }
    };
    runUntil([] { return kovi::scene().as<FacebookLoginScene>() || kovi::scene().as<LobbyScene>(); });
    if (kovi::scene().as<FacebookLoginScene>()) LoginControl::getInstance().login({.relogin_with_local_user = true});
    runUntil([] { return static_cast<bool>(director().runningScene().as<LobbyScene>()); });
    std::puts("lobby");
    std::fflush(stdout);

    // Time for the remaining downloads and writes.
    runUntil([end = director().now() + 1s] { return director().now() > end; });
    std::puts("done");
    std::fflush(stdout);
}

}  // namespace valtoria::bench
