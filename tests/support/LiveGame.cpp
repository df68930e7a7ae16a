/*
 * Drives the real game frame by frame against a server on this machine. The constructor gives the
 * platform and the app the same settings and starts the app. From then on `runUntil` repeats
 * `frame` until its condition holds, and `enterLobby` is built from two such waits.
 */
#include "tests/support/LiveGame.h"

#include "src/Controllers/login/LoginControl.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/FacebookLoginScene.h"
#include "tests/support/Failure.h"
#include "tests/support/Installation.h"

namespace valtoria {

LiveGame::LiveGame(const std::filesystem::path& dataFolder, int gamePort, int httpPort,
                   const native::TransferLimits& transfers)
    : config_{.cachedir = "cache",
              .target = native::Target::android,
              .gamePort = static_cast<std::uint16_t>(gamePort),
              .resourceServer = fmt::format("http://127.0.0.1:{}/slots_game_0001/Resources/", httpPort)},
      desktop_({.dataFolder = dataFolder,
                .target = config_.target,
                .resourceServer = config_.resourceServer,
                .transfers = transfers},
               machine_.log),
      app_(machine_.outside(), desktop_.platform(), config_) {
    // All members exist by now, `scope_` included, so the app starts inside its own scope.
    app_.start(installation::folder());
}

void LiveGame::frame() {
    app_.update(machine_.window.waitForFrame());
    director().draw();
    director().endFrame();
}

void LiveGame::runUntil(const std::function<bool()>& done, Seconds limit) {
    // The condition is tested before the first frame, so one that already holds costs no frame.
    for (const Seconds end = director().now() + limit; !done(); frame()) {
        if (director().now() > end) throw Failure("it took too long (" + summary() + ")");
    }
}

void LiveGame::enterLobby() {
    runUntil([] { return kovi::scene().as<FacebookLoginScene>() || kovi::scene().as<LobbyScene>(); });
    // The lobby may also come up without the login scene, and then there is nothing to choose.
    if (kovi::scene().as<FacebookLoginScene>()) LoginControl::getInstance().login({.relogin_with_local_user = true});
    runUntil([] { return static_cast<bool>(director().runningScene().as<LobbyScene>()); });
}

}  // namespace valtoria
