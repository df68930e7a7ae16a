/*
 * Runs the measures one after another and prints readable lines, then one line of key=value
 * results. The same program is also the child that the start measure launches: with --until-lobby
 * it plays that part and leaves before measuring. The order matters, because memory is compared by
 * its peak, which never falls, and first shows count only once in a process.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/Measures.h"
#include "engine/window/Window.h"
#include "src/Themes/init.h"
#include "tests/support/Failure.h"

using namespace valtoria;

void valtoria::reportFailure(const std::string& what) {
    fmt::print(stderr, "{}\n", what);
}

int main(int argc, char** argv) {
    std::vector<int> themes;
    int spins = 60;
    std::tuple<std::string, int, int> start;
    double slowFrame = 0;
    bool featuresOnly = false;
    CLI::App arguments{"Measures the game's speed and memory. Without a display it draws off screen."};
    arguments.add_option("--theme", themes, "Machines by id; all by default")->delimiter(',');
    arguments.add_option("--spins", spins, "Spins on each machine for the update time")->capture_default_str();
    arguments.add_option("--tell-over", slowFrame, "Tells of each entry or feature frame longer than this, in ms");
    arguments.add_flag("--features-only", featuresOnly, "Measures no more than the frames of features' first shows");
    // An empty group keeps the option out of the help text. The tuple takes its three values in
    // the order of runUntilLobby's parameters.
    const auto* isChild = arguments.add_option("--until-lobby", start)->group("");
    CLI11_PARSE(arguments, argc, argv);

    // Must come before a window opens, and before the branch below so that the child gets it too.
    // The final 0 keeps a driver that the caller has already set.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // True when the option was given, whatever its values.
    if (*isChild) {
        std::apply(bench::runUntilLobby, start);
        return EXIT_SUCCESS;
    }
    if (themes.empty()) {
        for (const auto& [id, factory] : defaultRegistry()) themes.push_back(id);
    }

    // Set ahead of both paths, so that the limit also holds with --features-only.
    bench::tellFramesOver(bench::Milliseconds{slowFrame});
    if (featuresOnly) {
        Window window("Valtoria benchmark");
        const auto features = bench::featureTime(window.renderer(), themes);
        fmt::print("longest frame at a feature's first show: theme {}, {}\nfeature_ms={:.0f}\n", features.theme,
                   features.what, features.time.count());
        return EXIT_SUCCESS;
    }

    // These two come before this process opens its own window, and the tours come before the other
    // measures load machines into memory.
    const auto startTime = bench::startTime();
    const double bare = bench::bareWindowMegabytes();
    Window window("Valtoria benchmark");
    const auto tours = bench::tourTwice(window.renderer(), themes, bare);
    fmt::print("longest frame on the way in: theme {}, {}, {:.1f} ms; longest way in: theme {}, {:.2f} s\n",
               tours.entry.theme, tours.entry.what, tours.entry.time.count(), tours.longestEntry.theme,
               tours.longestEntry.time.count() / 1000);
    const auto features = bench::featureTime(window.renderer(), themes);
    fmt::print("longest frame at a feature's first show: theme {}, {}\n", features.theme, features.what);
    const auto busiest = bench::frameRatio(window.renderer(), themes);
    fmt::print("busiest big win: theme {}, {:.2f} ms a frame against {:.2f} ms\n", busiest.theme, busiest.frame.count(),
               busiest.bareFrame.count());
    const auto updateTime = bench::updateTime(themes, spins);

    // Dividing two durations gives a plain number: 12 ms against 8 ms prints frame_ratio=1.50.
    fmt::print(
        "frame_ratio={:.2f} update_ms={:.3f} entry_ms={:.0f} feature_ms={:.0f} start_ms={:.0f} extra_mb={:.0f} "
        "growth_pct={:.1f}\n",
        busiest.frame / busiest.bareFrame, updateTime.count(), tours.entry.time.count(), features.time.count(),
        startTime.count(), tours.extraMegabytes, tours.growthPercent);
}
