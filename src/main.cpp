/*
 * Reads the options, loads the configuration and runs the game loop until the window closes or the
 * director quits. Expected configuration and display errors become a message and a failure code.
 */
#include <filesystem>

#include <CLI/CLI.hpp>

#include "native/DesktopPlatform.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Include.h"
#include "src/Utils/FatalError.h"

namespace fs = std::filesystem;
using namespace valtoria;

namespace {

/// The program lies in its "bin".
fs::path installFolder() {
    // Resolves links first, so a start through a symbolic link still finds the real folder:
    // /opt/game/bin/valtoria gives /opt/game.
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

fs::path defaultDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "valtoria";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/valtoria";
    return installFolder() / "data";
}

void play(const Config& config, const fs::path& dataFolder) {
    // Locals are destroyed in reverse order, so the machine outlasts the desktop and the app that
    // are built on it, and the scope ends before its app.
    Include machine;
    native::DesktopPlatform desktop(
        {.dataFolder = dataFolder, .target = config.target, .resourceServer = config.resourceServer}, machine.log);
    App app(machine.outside(), desktop.platform(), config);
    const App::Scope scope(app);

    app.start(installFolder());
    // Events come first, so a quit among them ends the loop before another update or drawing.
    while (machine.window.dispatchEvents(director()) && !director().hasQuit()) {
        app.update(machine.window.waitForFrame());
        director().draw();
        director().endFrame();
    }
}

int fail(const std::exception& error) {
    std::cerr << "valtoria: " << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    std::string configFile = installFolder() / "config.plist";
    std::string dataFolder = defaultDataFolder();

    CLI::App options("Valtoria, a slot game with free game coins", "valtoria");
    options.add_option("--config", configFile, "The settings")->type_name("FILE")->capture_default_str();
    options.add_option("--data", dataFolder, "Where the player's data and downloads are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // Returns from main by itself after a help request or a bad option.
    CLI11_PARSE(options, argc, argv);

    // Exceptions of types not caught below reach this handler. A general catch would unwind play
    // first, and the App and the throwing stack would be gone before logging.
    logUncaughtErrors();
    try {
        const Config config = Config::load(configFile);
        std::error_code error;
        // The error code is tested, not the result, which is false also when the folder already
        // exists.
        if (fs::create_directories(dataFolder, error); error) {
            throw ConfigError("cannot keep data in " + dataFolder + ": " + error.message());
        }
        play(config, fs::absolute(dataFolder));
    } catch (const ConfigError& error) {
        return fail(error);
    } catch (const DisplayError& error) {
        return fail(error);
    }
    return EXIT_SUCCESS;
}
