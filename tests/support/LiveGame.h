#pragma once

#include <filesystem>
#include <functional>

#include "native/DesktopPlatform.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Include.h"
#include "tests/support/Screen.h"

namespace valtoria {

/// The shipping game as it runs on a player's computer: on the real clock, disk and network, against a practice
/// server on loopback ports. Unlike `Game`, it can be killed with the process that it runs in, and started again.
class LiveGame : public Screen {
public:
    /// The game has started; no frame has run yet.
    LiveGame(const std::filesystem::path& dataFolder, int gamePort, int httpPort,
             const native::TransferLimits& transfers = {});

    void frame();
    /// Throws a Failure when `limit` passes first.
    void runUntil(const std::function<bool()>& done, Seconds limit = 120s);
    /// Runs until the lobby has opened, choosing to play as a guest if asked.
    void enterLobby();

private:
    const Config config_;
    Include machine_;
    native::DesktopPlatform desktop_;
    App app_;
    const App::Scope scope_{app_};
};

}  // namespace valtoria
