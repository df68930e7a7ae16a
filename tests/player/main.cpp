// The shipping game on the real clock, disk, network and downloads, with a finger that a test steers from outside:
// it plays up to a moment, says so on its output, and plays on until it is killed, or to a spin and then ends.
//
//     valtoria-player DATA GAME_PORT HTTP_PORT THEME (download | pick | spin)

#include <cstdio>

#include <fmt/format.h>

#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/User.h"
#include "src/UI/bonus/BonusScene.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/PlayScene.h"
#include "tests/support/KeepLibrariesLoaded.h"
#include "tests/support/LiveGame.h"
#include "tests/support/Robot.h"

using namespace valtoria;

void valtoria::reportFailure(const std::string& what) {
    fmt::print(stderr, "{}\n", what);
    std::exit(EXIT_FAILURE);
}

namespace {

/// No spin with its games takes this long.
constexpr Seconds kStall = 120s;
constexpr Seconds kReadingTime = 0.8s;

void say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

class Player : public LiveGame {
public:
    using LiveGame::LiveGame;

    void advance(Seconds time) {
        runUntil([end = director().now() + time] { return director().now() >= end; });
    }

    void tap(const Node& node) {
        const Vec2 point = aimAt(node);
        director().touch(TouchPhase::began, point);
        frame();
        director().touch(TouchPhase::ended, point);
        frame();
    }

    /// Whether the machine waits for a paid spin with nothing over its button.
    static bool isAtRest() {
        const auto control = PlayScene::runningControl();
        if (!control || control->spinning || control->freewin || control->autoSpin || !control->footer->isShown() ||
            !control->footer->isSpinEnabled())
            return false;
        const auto button = control->footer->spinBtn;
        return director().swallowerAt(button->worldPosition()).get() == button.get();
    }

    /// Closes dialogs and picks until the machine is at rest, or until `done`.
    void playToRest(const std::function<bool()>& done = [] { return false; }) {
        for (const Seconds end = director().now() + kStall; !done();) {
            advance(kReadingTime);
            if (isAtRest()) {
                advance(kReadingTime);
                if (isAtRest()) return;
            }
            if (director().now() > end) throw Failure("stalled (" + summary() + ")");
            const auto targets = tapTargets(*this);
            if (!targets.empty()) tap(*targets[random_.between(0, static_cast<int>(targets.size()) - 1)]);
        }
    }

    void spin() { tap(*PlayScene::runningControl()->footer->spinBtn); }

    /// Plays on until the process is killed.
    [[noreturn]] void await() {
        for (;;) frame();
    }

private:
    Random random_{1};
};

void play(Player& player, int theme, std::string_view step) {
    player.enterLobby();
    LobbyThemeControl::getInstance().openTheme(theme);
    if (step == "download") {
        say("downloading");
        player.await();
    }
    player.runUntil([] { return static_cast<bool>(PlayScene::runningControl()); });
    player.playToRest();
    if (step == "pick") {
        const auto picking = [&player] { return player.shows<BonusScene>(); };
        while (!picking()) {
            player.spin();
            player.playToRest(picking);
        }
        // One pick, and the game is half played.
        player.advance(3s);
        const auto targets = tapTargets(player);
        if (!targets.empty()) player.tap(*targets.front());
        player.advance(2s);
        say("picking");
        player.await();
    }
    player.spin();
    player.playToRest();
    say(fmt::format("spun coins={}", User::getInstance().coins));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        fmt::print(stderr, "usage: valtoria-player DATA GAME_PORT HTTP_PORT THEME (download | pick | spin)\n");
        return EXIT_FAILURE;
    }
    Player player(argv[1], std::stoi(argv[2]), std::stoi(argv[3]));
    try {
        play(player, std::stoi(argv[4]), argv[5]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "valtoria-player: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
