/*
 * Command line of the art painter: it works out default folders from its own location, lets
 * options override them, chooses the recipes and hands them to art::paint(), then prints errors
 * and a summary. The exit status tells a build whether all went well.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "art/painter/Painter.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

fs::path defaultCache(const fs::path& buildFolder) {
    // A variable that is set but empty counts as unset, so the cache never lands in a path
    // relative to the current folder by way of an empty home.
    if (const char* home = std::getenv("XDG_CACHE_HOME"); home && *home) return fs::path(home) / "valtoria/art";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/valtoria/art";
    return buildFolder / "art-cache";
}

Names choose(const std::vector<art::Recipe>& recipes, const Names& only, const Names& machines) {
    // Names are checked before any painting starts, and the first unknown one throws. A list in
    // `only` then wins outright, and `machines` is not looked at.
    for (const std::string& name : only) {
        if (!std::ranges::count(recipes, name, &art::Recipe::name))
            throw std::runtime_error("no recipe is named " + name);
    }
    if (!only.empty()) return only;
    Names chosen;
    for (const art::Recipe& recipe : recipes) {
        // The machine list narrows machines only; recipes for other screens are always kept.
        if (!recipe.isMachine() || machines.empty() || std::ranges::count(machines, recipe.name))
            chosen.push_back(recipe.name);
    }
    return chosen;
}

}  // namespace

int main(int argc, char** argv) try {
    // Linux gives the program's real path here, so the defaults do not depend on the current
    // folder. A program at build/bin/art has build as its build folder.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path buildFolder = program.parent_path().parent_path();
    art::PaintOptions options{.sourceRoot = buildFolder / "../..",
                              .output = buildFolder,
                              .cache = defaultCache(buildFolder),
                              .builtAt = fs::last_write_time(program)};
    Names only;
    Names machines;

    CLI::App app{"Paints Valtoria's pictures, layouts, fonts and sounds."};
    app.add_option("--out", options.output, "Folder that receives res/ and www/ (default: the build folder)");
    app.add_option("--source", options.sourceRoot, "Root of the source tree");
    app.add_option("--cache", options.cache, "Folder of finished work, shared between checkouts");
    app.add_option("--only", only, "Paint just these recipes")->delimiter(',');
    // The environment variable counts only when the option is not on the command line.
    app.add_option("--machines", machines, "Paint all screens, but just these machines")
        ->delimiter(',')
        ->envname("VALTORIA_MACHINES");
    app.add_flag("--force", options.force, "Paint even what is up to date");
    // On a bad option or a call for help, this macro returns from main, so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    const std::vector<art::Recipe> recipes = art::allRecipes();
    options.wanted = choose(recipes, only, machines);
    const art::PaintReport report = art::paint(recipes, options);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    // Errors in the report do not cut the summary short; they only turn the exit status into a
    // failure.
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    fmt::print("Art: {} recipes, {} painted, {} from the cache, {:.1f} s\n", options.wanted.size(),
               report.painted.size(), report.fromCache.size(), took.count());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
