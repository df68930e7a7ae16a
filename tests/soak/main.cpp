#include <ctime>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "src/Themes/init.h"
#include "tests/soak/Soak.h"
#include "tests/support/Failure.h"

using namespace valtoria;

void valtoria::reportFailure(const std::string& what) {
    fmt::print(stderr, "{}\n", what);
    std::exit(EXIT_FAILURE);
}

namespace {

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
    fmt::print("\n");
    for (const auto* faults : {&report.stalls, &report.mismatches, &report.missing}) {
        for (const std::string& fault : *faults) {
            fmt::print("  {}{}  [--theme {} --spins {} --seed {}]\n", faults == &report.missing ? "missing " : "",
                       fault, theme, options.spins, options.seed);
        }
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> wanted{"all"};
    SoakOptions options;
    CLI::App arguments{
        "A robot plays the machines against the practice server, and checks the game against its ledger."};
    arguments.add_option("--theme", wanted, "Machines by id, or all")->delimiter(',');
    arguments.add_option("--spins", options.spins, "Spins on each machine")->capture_default_str();
    arguments.add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
    arguments.add_option("--shots", options.shots, "Save a picture of each screen and feature in this folder");
    CLI11_PARSE(arguments, argc, argv);

    const std::vector<int> themes = chooseThemes(wanted);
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
    const double cpuSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    fmt::print("themes={} spins={} stalls={} mismatches={} missing={} speedup={:.0f}\n", themes.size(), spins, stalls,
               mismatches, missing, gameTime.count() / cpuSeconds);
    return !themes.empty() && stalls + mismatches + missing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
