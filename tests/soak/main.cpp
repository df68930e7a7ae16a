/*
 * Runs the robot over the chosen machines from the command line, either as a soak that compares
 * the game with the server's ledger or, with --hostile, against spoiled messages. Both modes print
 * the arguments that repeat a failing run, and both turn what they found into the exit code, so a
 * script can rely on it.
 */
#include <ctime>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "src/Themes/init.h"
#include "tests/soak/Hostile.h"
#include "tests/soak/Soak.h"
#include "tests/support/Failure.h"

using namespace valtoria;

// std::exit does not unwind the stack, so destructors of local objects, such as a running game,
// are skipped.
void valtoria::reportFailure(const std::string& what) {
    fmt::print(stderr, "{}\n", what);
    std::exit(EXIT_FAILURE);
}

namespace {

// The result follows the registry's order, and a machine appears once even if both "all" and its
// id are given. An id that is not registered matches nothing, so the list can come back empty.
std::vector<int> chooseThemes(const std::vector<std::string>& wanted) {
    std::vector<int> themes;
    for (const auto& [id, factory] : defaultRegistry()) {
        if (std::ranges::count(wanted, "all") + std::ranges::count(wanted, std::to_string(id)) > 0)
            themes.push_back(id);
    }
    return themes;
}

void print(int theme, const SoakReport& report, const SoakOptions& options) {
    fmt::print("theme {:2} spins={}", theme, report.spins);
    for (const auto& [feature, times] : report.features) fmt::print(" {}={}", feature, times);
    fmt::print(" events={}/{}", report.eventsStarted, report.eventsEnded);
    fmt::print("\n");
    for (const auto* faults : {&report.stalls, &report.mismatches, &report.missing}) {
        for (const std::string& fault : *faults) {
            fmt::print("  {}{}  [--theme {} --spins {} --seed {}{}]\n", faults == &report.missing ? "missing " : "",
                       fault, theme, options.spins, options.seed, options.faults ? " --faults" : "");
        }
    }
    // Output to a pipe or file is buffered, and a crash on the next machine would take this report
    // with it.
    std::fflush(stdout);
}

/// A run for each seed from `seed` up, on the machine that the seed picks.
int playHostile(const std::vector<int>& themes, int mutations, std::uint64_t seed) {
    // The report is shared, so its total carries over from run to run: 1000 mutations take three
    // runs if each makes about 400. A limit of 1 still plays one whole run, which is why the line
    // printed below can repeat a run with --hostile 1.
    constexpr int kMutationsPerRun = 400;
    HostileReport report;
    for (; report.mutations < mutations; ++seed) {
        // Needs a list that is not empty, which main() has checked. With five machines, seed 7
        // picks themes[2]; another list may give the same seed another machine, so the machine is
        // printed along with the seed.
        const int theme = themes[seed % themes.size()];
        const std::size_t faultsBefore = report.faults.size();
        // On a line of its own that the next overwrites, so that it is still there after a crash.
        fmt::print("[--theme {} --hostile 1 --seed {}]\r", theme, seed);
        std::fflush(stdout);
        Hostile(theme, seed, report).run(kMutationsPerRun);
        // The leading newline keeps the line with this run's arguments from being overwritten by
        // the next one.
        if (report.faults.size() > faultsBefore) fmt::print("\n  {}\n", report.faults.back());
    }
    fmt::print("\n");
    for (const auto& [command, times] : report.commands) fmt::print("{}={} ", command, times);
    fmt::print("\nmutations={} faults={}\n", report.mutations, report.faults.size());
    return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> wanted{"all"};
    SoakOptions options;
    int mutations = 0;
    CLI::App arguments{
        "A robot plays the machines against the practice server, and checks the game against its ledger."};
    arguments.add_option("--theme", wanted, "Machines by id, or all")->delimiter(',');
    arguments.add_option("--spins", options.spins, "Spins on each machine")->capture_default_str();
    arguments.add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
    arguments.add_option("--shots", options.shots, "Save a picture of each screen and feature in this folder");
    arguments.add_flag("--faults", options.faults,
                       "Break the connection, fail downloads and kill the game now and then");
    arguments.add_option("--hostile", mutations, "In place of the soak: play against this many spoiled replies");
    CLI11_PARSE(arguments, argc, argv);

    const std::vector<int> themes = chooseThemes(wanted);
    if (themes.empty()) return arguments.exit(CLI::ValidationError("--theme", "there is no such machine"));
    if (mutations > 0) return playHostile(themes, mutations, options.seed);

    std::int64_t spins = 0;
    std::size_t stalls = 0, mismatches = 0, missing = 0;
    Seconds gameTime{};
    for (const int theme : themes) {
        const SoakReport report = Soak(theme, options).run();
        print(theme, report, options);
        spins += report.spins;
        stalls += report.stalls.size();
        mismatches += report.mismatches.size();
        missing += report.missing.size();
        gameTime += report.gameTime;
    }
    // std::clock() gives processor time, not time on the wall, so 3600 s of game time in 60 s of
    // processor time is a speedup of 60.
    const double cpuSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    fmt::print("themes={} spins={} stalls={} mismatches={} missing={} speedup={:.0f}\n", themes.size(), spins, stalls,
               mismatches, missing, gameTime.count() / cpuSeconds);
    return stalls + mismatches + missing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
