/*
 * Runs the game from its start view to the login choice under different networks, updates and
 * installs, and loads settings files. The fetcher plays the download server: a small md5 file
 * tells whether a zip is new, and the zip is fetched and unpacked only then. What was installed
 * shows in the files that can be read and in the order of the search paths. Restarting keeps the
 * disk, so one test can offer several updates in turn.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "native/OfflinePlatform.h"
#include "native/download/ZipSignature.h"
#include "native/storage/Files.h"
#include "src/Common/Zips.h"
#include "src/UI/common/ConnectLostDialog.h"
#include "src/UI/login/LoginView.h"
#include "tests/native/Fixtures.h"
#include "tests/support/Game.h"
#include "tests/support/TempFolder.h"

namespace valtoria {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Two fixed signing keys: the public half of the first is put into the configuration, so zips
// signed with the second must be refused.
const std::string kOurKey(64, '1');
const std::string kForeignKey(64, '2');

TEST(StartUp, TheStartViewCountsItsDotsAndTheBackKeyQuitsIt) {
    Game game;
    // Keeps the start view up while the dots are counted. The last of the five steps ends at 0.2 +
    // 5 × 0.3 = 1.7 s, before the answer comes.
    game.platform().fetcher().delay("zyp.md5", 2s);
    game.advance(0.2s);

    std::vector<std::size_t> dots;
    for (int step = 0; step < 5; ++step) {
        dots.push_back(game.all("dot").size());
        if (step == 2) game.shot("start-view");
        game.advance(0.3s);
    }
    EXPECT_THAT(dots, ElementsAre(1, 2, 3, 1, 2));
    game.key(Key::back);
    EXPECT_TRUE(game.hasQuit());
}

TEST(StartUp, WithoutAnyNetworkItSaysSoAndRecovers) {
    Game game;
    game.platform().fetcher().fail("");
    game.server.cut();
    // The dialog opens over the start view, which stays beneath it, and the game can go on from
    // there once the server is back.
    game.await<ConnectLostDialog>({}, 4s);
    EXPECT_TRUE(game.shows<LoginView>());
    EXPECT_TRUE(game.log.contains("\nnetwork error\n"));

    game.server.restore();
    game.enterLobby();
}

TEST(StartUp, ThePracticeServerHasNoUpdateAndThatIsNoError) {
    Game game;
    game.reachChoice();
    EXPECT_TRUE(game.log.contains("no new version"));
    EXPECT_FALSE(game.log.contains("not installed"));
}

TEST(StartUp, OnlyASignedUpdateIsUsedAndItOutlastsAForgedOne) {
    Game game({.configure = [](Config& config) { config.updatePublicKey = native::publicKeyOf(kOurKey); }});
    const auto newsAfterOffering = [&](const std::string& news, const std::string& key) {
        game.restart();
        auto& fetcher = game.platform().fetcher();
        // The news text also serves as the content of the md5 file, so a different text counts as
        // a new version.
        fetcher.serve("zyp.md5", news);
        fetcher.serve("DYNAMICALLY_REPLACED_FILE_NAME.zip",
                      native::signZip(native::makeZip({{"news.txt", news}}), key));
        game.reachChoice();
        return director().files().read("news.txt");
    };

    EXPECT_EQ(newsAfterOffering("forged", kForeignKey), std::nullopt);
    // A refused update must not leave its folder among the search paths either.
    EXPECT_THAT(director().files().searchPaths(), Not(Contains(EndsWith("/update"))));
    EXPECT_EQ(newsAfterOffering("real", kOurKey), "real");
    EXPECT_EQ(newsAfterOffering("forged", kForeignKey), "real");
    // So far each offer differed from the installed one. The repeated offer below matches, which
    // shows that the forged zip did not replace the recorded version.
    EXPECT_FALSE(game.log.contains("no new version"));
    EXPECT_EQ(newsAfterOffering("real", kOurKey), "real");
    EXPECT_TRUE(game.log.contains("no new version"));
}

TEST(StartUp, AZipIsFetchedUntilItsMarkerIsThereAndDownloadsComeFirst) {
    Game game({.freshInstall = true});
    game.platform().fetcher().serve("res/longfreespin.md5", "1");
    game.platform().fetcher().serve("res/longfreespin.zip", native::makeZip({{"3.png", "picture"}}));
    // This picture is the marker: while it is missing, the zip is fetched at start.
    game.until([] { return director().files().exists("longfreespin/3.png"); });
    // The first match wins, so downloaded files take precedence over those that came with the
    // game.
    EXPECT_THAT(director().files().searchPaths(),
                ElementsAre(EndsWith("/cache/theme_resource"), EndsWith("/cache/theme_logo"), kovi::resourceRoot(),
                            EndsWith("/res"), EndsWith("/res/theme_logo"), EndsWith("/res/theme_resource")));

    game.restart();
    game.enterLobby();
    EXPECT_THAT(game.platform().fetcher().requests(), Not(Contains(HasSubstr("longfreespin"))));
}

TEST(StartUp, AZipsFolderIsMadeBeforeItIsFetched) {
    Game game({.freshInstall = true});
    game.enterLobby();
    // With the zip held back, the folder can only come from the call itself. It is checked without
    // advancing the game.
    game.platform().fetcher().delay("theme10.zip", 5s);
    const std::filesystem::path folder = kovi::resourceRoot() + "theme_resource/theme10/";
    ASSERT_FALSE(std::filesystem::exists(folder));
    kovi::downloadZip("theme_resource/theme10/", "theme_resource/theme10", {}, {}, {});
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

class Settings : public testing::Test {
protected:
    // Wraps the entries in a minimal plist, so a test states just the settings it is about.
    Config load(const std::string& entries) {
        native::writeAtomically(file, "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>");
        return Config::load(file);
    }

    const TempFolder folder;
    const std::string file = folder.path() / "config.plist";
    // The one setting without a default. Tests of other keys put it first, otherwise the complaint
    // would name cachedir instead of theirs.
    const std::string cache = "<key>cachedir</key><string>cache</string>";
};

TEST_F(Settings, AbsentOnesHaveDefaults) {
    const Config config = load(cache + "<key>flurryKey</key><string>abc</string>");
    EXPECT_EQ(config.package, "com.kovistudio.zyp");
    EXPECT_EQ(config.apiVersion, 0);
    EXPECT_EQ(config.gamePort, 1237);
    EXPECT_NE(config.logLevel, LOGLEVEL::DEBUG);
    EXPECT_EQ(config.setting("flurryKey"), "abc");
}

TEST_F(Settings, AnUnusableOneIsNamed) {
    const auto complainsOf = [](const char* key) { return testing::ThrowsMessage<ConfigError>(HasSubstr(key)); };
    // Has to come before the first use of load, as the file does not exist yet and reading it
    // finds no cachedir.
    EXPECT_THAT([&] { Config::load(file); }, complainsOf("cachedir"));
    EXPECT_THAT([&] { load("<key>cachedir</key><string>../up</string>"); }, complainsOf("cachedir"));
    // Ports end at 65535, so 70000 must be refused rather than cut down to fit.
    EXPECT_THAT([&] { load(cache + "<key>gamePort</key><integer>70000</integer>"); }, complainsOf("gamePort"));
    EXPECT_THAT([&] { load(cache + "<key>target</key><string>toaster</string>"); }, complainsOf("target"));
}

}  // namespace
}  // namespace valtoria
