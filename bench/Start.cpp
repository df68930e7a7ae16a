/*
 * Times the game's start from outside the process: startTime() runs one server and four games in
 * turn, all on the same data folder, and each game runs runUntilLobby(). The two sides meet only
 * through lines on standard output, so the words printed here must match those awaited.
 */
#include "bench/Measures.h"
#include "tests/support/Failure.h"
#include "tests/support/Installation.h"
#include "tests/support/LiveGame.h"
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
        // Outside the measured time, but it keeps the next start from overlapping this game's last
        // writes to the shared folder.
        game.awaitLine("done");
    }
    // The first time stays out of the sort, so times[2] is the median of the other three: 900,
    // 400, 500, 450 ms becomes 900, 400, 450, 500 and gives 450.
    std::sort(times.begin() + 1, times.end());
    return times[2];
}

void runUntilLobby(const std::filesystem::path& dataFolder, int gamePort, int httpPort) {
    LiveGame game(dataFolder, gamePort, httpPort);
    game.enterLobby();
    std::puts("lobby");
    // Output to a pipe is buffered in blocks; unflushed, the line would arrive late and the wait
    // below would count as start time.
    std::fflush(stdout);

    // Time for the remaining downloads and writes.
    game.runUntil([end = director().now() + 1s] { return director().now() > end; });
    std::puts("done");
    std::fflush(stdout);
}

}  // namespace valtoria::bench
