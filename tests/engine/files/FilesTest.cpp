/*
 * Checks how files are found in the search paths, how they are read ahead into the system's
 * memory, and which property lists are accepted. File names are looked up once and remembered, so
 * the tests call refresh after adding files behind the engine's back. The reading ahead is judged
 * by the system's page cache where that can be observed.
 */
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/files/PropertyList.h"
#include "tests/support/Pixels.h"

namespace engine {
namespace {

TEST(Files, TheFirstFolderWinsAndNoNameLeavesTheFolders) {
    Stage stage;
    Files& files = stage.director.files();
    const std::string theme = stage.folder / "theme";
    std::filesystem::create_directory(theme);
    stage.write("a", "base");
    stage.write("theme/a", "theme");
    // Added at the end, so the stage's own folder still wins. Adding the same path again with true
    // moves it to the front.
    files.addSearchPath(theme);
    EXPECT_EQ(files.read("a"), "base");
    files.addSearchPath(theme, true);
    EXPECT_EQ(files.read("a"), "theme");
    // An absolute path, a step upwards, a folder and an empty name are no files, although the
    // first one exists on the disk.
    for (const std::string& name : {theme + "/a", std::string{"../a"}, std::string{"theme"}, std::string{}}) {
        EXPECT_FALSE(files.exists(name)) << name;
    }
    files.removeSearchPath(theme);
    EXPECT_EQ(files.read("a"), "base");

    EXPECT_FALSE(files.exists("late"));
    std::ofstream{stage.folder / "late"} << "here";
    // The first answer was no, and that answer is kept until the refresh.
    EXPECT_FALSE(files.exists("late"));
    files.refresh();
    EXPECT_TRUE(files.exists("late"));
}

/// Whether the system holds the file's first page in memory; after `evict`, false where it can tell at all.
bool isInMemory(const std::filesystem::path& file) {
    const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    void* mapped = ::mmap(nullptr, 1, PROT_READ, MAP_SHARED, opened, 0);
    unsigned char page = 0;
    // The mapping is never read, as touching it would itself load the page. The lowest bit that
    // mincore sets tells whether the page is present. If the file cannot be opened, the mapping
    // fails and the answer is false.
    const bool held = mapped != MAP_FAILED && ::mincore(mapped, 1, &page) == 0 && (page & 1) != 0;
    if (mapped != MAP_FAILED) ::munmap(mapped, 1);
    ::close(opened);
    return held;
}

// The data is synced first because the system does not drop pages that are still to be written.
void evict(const std::filesystem::path& file) {
    const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ::fdatasync(opened);
    ::posix_fadvise(opened, 0, 0, POSIX_FADV_DONTNEED);
    ::close(opened);
}

bool finishes(const Files::ReadAhead& done) {
    // Waits at least 10 seconds in steps of 10 ms and returns at once when the reading is done.
    for (int tries = 0; tries < 1000 && !done->load(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done->load();
}

TEST(Files, ReadsAheadTheFilesBelowAFolderInEverySearchPathOnce) {
    Stage stage;
    Files& files = stage.director.files();
    const std::filesystem::path patch = stage.folder / "patch";
    for (const auto& folder : {stage.folder / "show" / "frames", patch / "show", stage.folder / "other"})
        std::filesystem::create_directories(folder);
    files.addSearchPath(patch, true);
    const std::string page(1 << 14, 'x');
    stage.write("show/frames/1.png", page);
    stage.write("patch/show/2.png", page);
    stage.write("other/3.png", page);
    // Both lie below "show", each in a different search path.
    const std::vector<std::filesystem::path> below{stage.folder / "show/frames/1.png", patch / "show/2.png"};
    const std::filesystem::path beside = stage.folder / "other/3.png";
    for (const auto& file : below) evict(file);
    evict(beside);
    // Where the system keeps these files in memory whatever is asked, only the reading's end can be seen.
    const bool tells = !isInMemory(beside) && std::ranges::none_of(below, isInMemory);

    // The second name leads out of the search path, so the file in "other" has to stay unread.
    const Files::ReadAhead done = files.readAhead({"show", "../other"});
    ASSERT_TRUE(finishes(done));
    if (tells) {
        for (const auto& file : below) EXPECT_TRUE(isInMemory(file)) << file;
        EXPECT_FALSE(isInMemory(beside));
    }

    // Read once, it is not read again until files arrive.
    for (const auto& file : below) evict(file);
    // Asked without waiting: both names are covered by the first reading, so this is done at once,
    // although the pages were evicted.
    EXPECT_TRUE(files.readAhead({"show", "show/frames/1.png"})->load());
    files.refresh();
    ASSERT_TRUE(finishes(files.readAhead({"show/frames/1.png"})));
    if (tells) EXPECT_TRUE(isInMemory(below.front()));
    // Nothing to read is done as soon as what was asked before it is.
    EXPECT_TRUE(finishes(files.readAhead({"missing", ""})));
}

TEST(PropertyList, GivesValuesOnlyByTheirOwnType) {
    const auto list = PropertyList::parse(plist(R"(<key>on</key><true/><key>name</key><string>a &amp; b</string>
        <key>inner</key><dict><key>debt</key><integer>-5000000000</integer></dict>
        <key>shares</key><array><real>0.5</real><array/></array>)"));
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["on"].boolean(), true);
    EXPECT_EQ((*list)["name"].text(), "a & b");
    // Too large for 32 bits, so a narrower integer on the way would show.
    EXPECT_EQ((*list)["inner"]["debt"].integer(), -5'000'000'000);
    EXPECT_EQ((*list)["shares"].items().at(0).number(), 0.5);
    EXPECT_EQ((*list)["name"].number(), std::nullopt);
    // Looking into an absent value gives another absent value, so a chain of keys needs no check
    // in between.
    EXPECT_TRUE((*list)["none"]["deeper"].isAbsent());
}

TEST(PropertyList, RefusesWhatIsNone) {
    std::string deep;
    // Never closed and deep enough to exhaust the stack of a parser that calls itself for every
    // level.
    for (int i = 0; i < 100'000; ++i) deep += "<array>";
    for (const std::string& text : {std::string{}, std::string{"{}"}, plist("<key>a</key><string>cut"), deep}) {
        EXPECT_FALSE(PropertyList::parse(text)) << text.substr(0, 80);
    }
}

/// `levels` containers inside the root, each opened by `open` and closed by "</array>".
std::string nested(int levels, std::string_view open) {
    // A container inside the root needs a key, and only the outermost one has the root for its
    // parent.
    std::string text = "<key>a</key>";
    for (int level = 0; level < levels; ++level) text += open;
    for (int level = 0; level < levels; ++level) text += "</array>";
    return plist(text);
}

TEST(PropertyList, RefusesNestingBeyondItsLimitHoweverItIsDressed) {
    // Each hides a closing tag, or something like one, in a comment, an instruction, an entity, an
    // attribute or plain data. A count that took it for real would fall back to zero on every
    // level and never reach the limit. In the last one the name does not match, so it closes
    // nothing.
    const std::string_view disguises[] = {
        "<array>",
        "<array><!--</array>-->",
        "<array><!--></array>-->",
        "<?note </array> ?><array>",
        R"(<!DOCTYPE x [<!ENTITY e "</array>">]><array>)",
        R"(<array note="/>">)",
        "<array><![CDATA[</array>]]>",
        "<array></arrays>",
    };
    for (const std::string_view open : disguises) {
        SCOPED_TRACE(open);
        EXPECT_FALSE(PropertyList::parse(nested(1'000'000, open)));
    }

    const std::string header = R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
        <!-- A comment may say </dict> and <array>. -->)";
    // The root counts as a level, so 63 arrays make 64 and pass, while one more is refused. The
    // comment in the header names an opening tag; counting it would already refuse the 63.
    EXPECT_TRUE(PropertyList::parse(header + nested(63, "<array>")));
    EXPECT_FALSE(PropertyList::parse(header + nested(64, "<array>")));
}

}  // namespace
}  // namespace engine
