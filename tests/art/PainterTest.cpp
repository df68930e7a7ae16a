/*
 * Runs the painter on a small source tree in a scratch folder, with two recipes that write one
 * tiny file each. The tests change a source file, the options or the list of recipes between calls
 * of run, then look at its report and at the files in the output folder. Source, output and cache
 * are separate folders, so a test can move or damage one and keep the others.
 */
#include "art/kit/Kit.h"
#include "art/painter/Painter.h"
#include "tests/support/Stage.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const Recipe kScreenRecipe{"Menu", "art/screens/Menu.cpp", [](Studio& studio) { studio.res().write("menu", "m"); }};
/// Names its file after its data.
const Recipe kMachineRecipe{"Fruit", "art/themes/Fruit.cpp",
                            [](Studio& studio) { studio.res().write(studio.read("data").value_or("none"), "f"); }};

class PainterTest : public testing::Test {
protected:
    // The includes decide what a change reaches: Menu includes the kit alone, Fruit includes the
    // machine header and through it the kit. KitMore.cpp is included by neither, yet counts as
    // part of the kit.
    PainterTest() {
        edit("art/kit/Kit.h", "");
        edit("art/kit/KitMore.cpp", "");
        edit("art/kit/machine/Machine.h", "#include \"art/kit/Kit.h\"");
        edit(kScreenRecipe.source, "#include \"art/kit/Kit.h\"");
        edit(kMachineRecipe.source, "#include \"art/kit/machine/Machine.h\"");
    }

    void edit(const std::string& path, std::string_view text) { writeFile(options.sourceRoot / path, text); }
    bool installed(const std::string& name) const { return fs::exists(options.output / "res" / name); }
    PaintReport run() { return paint(recipes, options); }

    // Lends only its folder. It stands before the options because their paths are built from it.
    engine::Stage scratch;
    std::vector<Recipe> recipes{kScreenRecipe, kMachineRecipe};
    PaintOptions options{
        scratch.folder / "source", scratch.folder / "out", scratch.folder / "cache", {"Menu", "Fruit"}};
};

TEST_F(PainterTest, RepaintsOnlyWhatAChangeReaches) {
    EXPECT_THAT(run().painted, UnorderedElementsAre("Menu", "Fruit"));
    // The changes pile up, and each run must notice just the latest. The last row overwrites
    // Menu's include as well, so a kit change after it would no longer reach Menu.
    const std::pair<std::string, std::vector<std::string>> changes[] = {
        {"unrelated", {}},
        {"data", {"Fruit"}},
        {"art/kit/machine/Machine.cpp", {"Fruit"}},
        {"art/kit/KitMore.cpp", {"Menu", "Fruit"}},
        {kScreenRecipe.source, {"Menu"}},
    };
    for (const auto& [path, repainted] : changes) {
        edit(path, "changed");
        const PaintReport report = run();
        EXPECT_THAT(report.painted, testing::UnorderedElementsAreArray(repainted)) << path;
        // Each changed text is new to the cache, so nothing can come from there.
        EXPECT_THAT(report.fromCache, IsEmpty()) << path;
    }
}

TEST_F(PainterTest, AnotherCheckoutAndALostFileComeFromTheCache) {
    run();
    // The cache folder stays the same, so an empty output folder is filled without painting.
    options.output = scratch.folder / "other";
    EXPECT_THAT(run().fromCache, UnorderedElementsAre("Menu", "Fruit"));
    fs::remove(options.output / "res/menu");
    EXPECT_THAT(run().fromCache, ElementsAre("Menu"));
    EXPECT_TRUE(installed("menu"));
}

TEST_F(PainterTest, RemovesStaleFilesButKeepsThoseOfRecipesLeftOut) {
    run();
    // Fruit now writes res/cherry, which makes res/none stale. Menu is not wanted in this run but
    // still a known recipe, so its file stays.
    edit("data", "cherry");
    options.wanted = {"Fruit"};
    run();
    EXPECT_TRUE(installed("cherry"));
    EXPECT_FALSE(installed("none"));
    EXPECT_TRUE(installed("menu"));

    // Now Menu is no recipe at all, and its file goes.
    recipes = {kMachineRecipe};
    run();
    EXPECT_FALSE(installed("menu"));
}

TEST_F(PainterTest, AFailingRecipeIsReportedEveryTimeAndStopsNoOther) {
    recipes[0].paint = [](Studio&) { brush::pictogram("not a pictogram", 20); };
    EXPECT_THAT(run().errors, ElementsAre(HasSubstr("Menu.cpp")));
    // The second run must fail again: a failure that was cached as done would go unnoticed from
    // then on.
    EXPECT_THAT(run().errors, ElementsAre(HasSubstr("Menu.cpp")));
    EXPECT_TRUE(installed("none"));
}

TEST_F(PainterTest, TwoRecipesMayNotPaintOneFile) {
    // Fruit takes its file name from the data, so it now claims the file that Menu writes.
    edit("data", "menu");
    EXPECT_THAT(run().errors, ElementsAre(HasSubstr("res/menu is painted by both")));
    edit("data", "cherry");
    EXPECT_THAT(run().errors, IsEmpty());
    EXPECT_EQ(readFile(options.output / "res/menu"), "m");
}

TEST_F(PainterTest, AnOutdatedProgramCachesNothing) {
    // The sources were written just now and are thus newer than the program. What it would paint
    // does not match them, so both recipes report an error.
    options.builtAt = fs::file_time_type::clock::now() - 1h;
    const PaintReport report = run();
    EXPECT_THAT(report.painted, IsEmpty());
    EXPECT_EQ(report.errors.size(), 2);
}

}  // namespace
}  // namespace art
