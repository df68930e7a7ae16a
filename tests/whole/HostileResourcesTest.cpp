#include <future>
#include <thread>

#include <httplib.h>

#include "native/storage/Files.h"
#include "server/Core.h"
#include "server/net/GameListener.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/UI/play/PlayScene.h"
#include "tests/support/Installation.h"
#include "tests/support/JpegFiles.h"
#include "tests/support/LiveGame.h"
#include "tests/support/Table.h"
#include "tests/support/TempFolder.h"

namespace valtoria {
namespace {

namespace fs = std::filesystem;

/// Serves the art as the practice resource server does, but for the files that it spoils: those it trickles, a byte
/// every 50 ms and without end, and those it answers with other bytes.
class SpoilingResources {
public:
    SpoilingResources(std::vector<std::string> trickled, std::map<std::string, std::string> replaced) {
        http_.Get("/slots_game_0001/Resources/(.*)", [=, ended = ended_.get_future().share()](
                                                         const httplib::Request& request, httplib::Response& response) {
            const std::string path = request.matches[1];
            if (std::ranges::count(trickled, path) > 0) {
                response.set_chunked_content_provider("text/plain", [ended](std::size_t, httplib::DataSink& sink) {
                    return ended.wait_for(50ms) == std::future_status::timeout && sink.write("x", 1);
                });
            } else if (const auto found = replaced.find(path); found != replaced.end()) {
                response.set_content(found->second, "image/png");
            } else if (const auto bytes = native::readFile(installation::resourceFolder() / path)) {
                response.set_content(*bytes, "application/octet-stream");
            } else {
                response.status = 404;
            }
        });
        // As the practice server, and with a thread for each of the game's parallel downloads.
        http_.set_keep_alive_max_count(1);
        http_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread{[this] { http_.listen_after_bind(); }};
        while (!http_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~SpoilingResources() {
        ended_.set_value();
        http_.stop();
    }

    int port() const { return port_; }

private:
    static constexpr std::size_t kThreads = 64;

    std::promise<void> ended_;
    httplib::Server http_;
    int port_ = 0;
    std::jthread thread_;
};

/// The practice game server on a loopback port, serving from a thread of its own until it is stopped or goes.
struct PracticeServer {
    PracticeServer() = default;
    ~PracticeServer() { stop(); }

    void stop() {
        listener.stop();
        if (thread.joinable()) thread.join();
    }

    server::Core core{{.seed = 7, .level = 100}};
    server::GameListener listener{core, 0};
    std::jthread thread{[this] { listener.run(); }};
};

TEST(HostileResources, TheGameStartsAndPlaysWhenTheResourceServerTricklesAndSendsOutsizePictures) {
    PracticeServer practice;
    const std::vector<int> machines = practice.core.machines();
    const auto logo = [&machines](std::size_t index) {
        return fmt::format("theme_logo/theme{}/0.png", machines[index]);
    };
    const SpoilingResources resources{{"zyp.md5", logo(0)}, {{logo(1), disguisedHugeJpeg()}}};

    // Left in the cache by an earlier run.
    const TempFolder data;
    const fs::path cache = data.path() / "cache";
    native::writeAtomically(cache / logo(2), disguisedHugeJpeg());

    {
        LiveGame game{data.path(),
                      practice.listener.port(),
                      resources.port(),
                      {.deadline = 10s, .leastSpeed = 100, .slowFor = 2s}};
        game.enterLobby();
        LobbyThemeControl::getInstance().openTheme(themeId::Long);
        game.runUntil([] { return PlayScene::runningControl() && !PlayScene::runningControl()->spinning; });
        PlayScene::runningControl()->spin();
        game.runUntil([] { return !PlayScene::runningControl()->spinning; });
    }
    for (const std::size_t index : {0, 1, 2}) EXPECT_FALSE(fs::exists(cache / logo(index))) << logo(index);
    practice.stop();
    EXPECT_GE(practice.core.ledger().spins, 1);
}

}  // namespace
}  // namespace valtoria
