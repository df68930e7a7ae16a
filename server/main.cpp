/*
 * Reads the command line and then either serves the game until it is stopped or, with --simulate,
 * plays spins of the machines and prints a report on each. Both jobs signal trouble by throwing,
 * which main turns into a line on stderr and a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/Core.h"
#include "server/net/GameListener.h"
#include "server/net/ResourceServer.h"
#include "server/slots/Catalog.h"
#include "server/slots/Simulation.h"

namespace {

constexpr std::uint16_t kDefaultGamePort = 1237;
constexpr std::uint16_t kDefaultHttpPort = 1238;
constexpr int kHighestLevel = 1000;

// The optional fields keep "not given" apart from a value; whether simulate is set decides which
// job runs.
struct Arguments {
    std::string data;
    std::string resources;
    std::uint16_t port = kDefaultGamePort;
    std::uint16_t httpPort = kDefaultHttpPort;
    std::optional<int> level;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> simulate;
    std::optional<int> machine;
    std::string machineFolder;
};

int simulate(const server::Catalog& catalog, const Arguments& arguments) {
    // An unknown id would match nothing in the loop below and so end as a success.
    if (arguments.machine && !catalog.find(*arguments.machine)) throw std::runtime_error{"no such machine"};
    bool inRange = true;
    for (const server::Machine& machine : catalog.machines()) {
        // Without --machine, each machine is compared with its own id, so none is skipped.
        if (machine.id != arguments.machine.value_or(machine.id)) continue;
        const server::Simulation simulation{machine, arguments.simulate.value_or(0), arguments.seed.value_or(1)};
        fmt::print("{}", simulation.report());
        // A fault does not end the loop: the remaining machines still get their reports, and the
        // exit code tells of it at the end.
        inRange = inRange && simulation.faults().empty();
    }
    return inRange ? EXIT_SUCCESS : EXIT_FAILURE;
}

int serve(const Arguments& arguments) {
    if (arguments.data.empty() || arguments.resources.empty())
        throw std::runtime_error{"--data and --resources are needed"};
    // Otherwise, writing to a connection that the other side has closed could end the process; now
    // the write fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
    std::filesystem::create_directories(arguments.data);
    server::Core core{{.database = std::filesystem::path{arguments.data} / "server.db",
                       .seed = arguments.seed.value_or(std::random_device{}()),
                       .level = arguments.level,
                       .log = [](std::string_view text) { fmt::print(stderr, "{}\n", text); }}};
    // Keeps a reference to the core, so the core has to be declared first and destroyed last.
    server::GameListener game{core, arguments.port};
    game.stopOnSignals();
    const server::ResourceServer resources{arguments.resources, arguments.httpPort};
    // Prints the ports actually bound, which is how a caller learns them after asking for port 0.
    // The flush matters when stdout is a pipe, since the line would otherwise stay in the buffer
    // while run blocks.
    fmt::print("listening game={} http={}\n", game.port(), resources.port());
    std::fflush(stdout);
    game.run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app{"Valtoria's practice server. It listens on loopback only."};
    app.add_option("--data", arguments.data, "Folder of the database");
    app.add_option("--resources", arguments.resources, "Folder to serve over HTTP");
    app.add_option("--port", arguments.port, "Game port; 0 picks a free one")->capture_default_str();
    app.add_option("--http-port", arguments.httpPort, "Resource port; 0 picks a free one")->capture_default_str();
    app.add_option("--level", arguments.level, "Make the player well-off at this level, with every machine open")
        ->check(CLI::Range(1, kHighestLevel));
    app.add_option("--seed", arguments.seed, "Seed of every outcome");
    auto* simulation = app.add_option("--simulate", arguments.simulate, "Play so many spins of each machine and report")
                           ->check(CLI::PositiveNumber);
    app.add_option("--machine", arguments.machine, "Simulate only the machine with this id")->needs(simulation);
    app.add_option("--machines", arguments.machineFolder, "Simulate the files of this folder, not the built-in ones")
        ->needs(simulation);
    // On a parse error or --help this macro returns from main with the library's exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!arguments.simulate) return serve(arguments);
        if (arguments.machineFolder.empty()) return simulate(server::Catalog::builtIn(), arguments);
        return simulate(server::Catalog::fromFolder(arguments.machineFolder), arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "valtoria-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
