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
    files.addSearchPath(theme);
    EXPECT_EQ(files.read("a"), "base");
    files.addSearchPath(theme, true);
    EXPECT_EQ(files.read("a"), "theme");
    for (const std::string& name : {theme + "/a", std::string{"../a"}, std::string{"theme"}, std::string{}}) {
        EXPECT_FALSE(files.exists(name)) << name;
    }
    files.removeSearchPath(theme);
    EXPECT_EQ(files.read("a"), "base");

    EXPECT_FALSE(files.exists("late"));
    std::ofstream{stage.folder / "late"} << "here";
    EXPECT_FALSE(files.exists("late"));
    files.refresh();
    EXPECT_TRUE(files.exists("late"));
}

TEST(PropertyList, GivesValuesOnlyByTheirOwnType) {
    const auto list = PropertyList::parse(plist(R"(<key>on</key><true/><key>name</key><string>a &amp; b</string>
        <key>inner</key><dict><key>debt</key><integer>-5000000000</integer></dict>
        <key>shares</key><array><real>0.5</real><array/></array>)"));
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["on"].boolean(), true);
    EXPECT_EQ((*list)["name"].text(), "a & b");
    EXPECT_EQ((*list)["inner"]["debt"].integer(), -5'000'000'000);
    EXPECT_EQ((*list)["shares"].items().at(0).number(), 0.5);
    EXPECT_EQ((*list)["name"].number(), std::nullopt);
    EXPECT_TRUE((*list)["none"]["deeper"].isAbsent());
}

TEST(PropertyList, RefusesWhatIsNone) {
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<array>";
    for (const std::string& text : {std::string{}, std::string{"{}"}, plist("<key>a</key><string>cut"), deep}) {
        EXPECT_FALSE(PropertyList::parse(text)) << text.substr(0, 80);
    }
}

/// `levels` containers inside the root, each opened by `open` and closed by "</array>".
std::string nested(int levels, std::string_view open) {
    std::string text = "<key>a</key>";
    for (int level = 0; level < levels; ++level) text += open;
    for (int level = 0; level < levels; ++level) text += "</array>";
    return plist(text);
}

TEST(PropertyList, RefusesNestingBeyondItsLimitHoweverItIsDressed) {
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
    EXPECT_TRUE(PropertyList::parse(header + nested(63, "<array>")));
    EXPECT_FALSE(PropertyList::parse(header + nested(64, "<array>")));
}

}  // namespace
}  // namespace engine
