/*
 * Covers three services that the game's code calls directly: file downloads with their cache,
 * music and effects, and the log. The download tests stop at the login choice and note each
 * delivery with its name and whether it came from the cache. Requests end as the game advances,
 * whereas a cached file is delivered within the call.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "native/OfflinePlatform.h"
#include "src/Common/Music.h"
#include "src/Network/HttpRequest.h"
#include "src/Utils/FatalError.h"
#include "src/Utils/Log.h"
#include "tests/support/Game.h"

namespace valtoria {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;

class Downloads : public testing::Test {
protected:
    Downloads() { game.reachChoice(); }

    void fetch(const std::string& file, bool force = false) {
        const auto note = [this](const std::string& name, bool fromCache) { delivered.emplace_back(name, fromCache); };
        HttpRequest::getInstance().downloadFile(file, note, force);
    }

    Game game;
    // Bound to the game above, so it has to be declared after it.
    native::FolderFetcher& fetcher = game.platform().fetcher();
    std::vector<std::pair<std::string, bool>> delivered;
};

TEST_F(Downloads, AFileIsFetchedOnceUnlessForcedAndAFailureReleasesItsName) {
    // Nothing is served yet and the request fails. Had the name stayed marked as running, the next
    // fetch would be ignored.
    fetch("a/b.txt");
    game.advance(1s);
    EXPECT_THAT(delivered, IsEmpty());

    fetcher.serve("a/b.txt", "one");
    fetch("a/b.txt");
    // The file is already on its way, so this call starts nothing and gets no delivery of its own.
    // The one after the wait is answered from the cache.
    fetch("a/b.txt");
    game.advance(1s);
    fetch("a/b.txt");
    EXPECT_THAT(delivered, ElementsAre(Pair("a/b.txt", false), Pair("a/b.txt", true)));

    fetcher.serve("a/b.txt", "two");
    fetch("a/b.txt", true);
    game.advance(1s);
    EXPECT_EQ(director().files().read("a/b.txt"), "two");
}

TEST_F(Downloads, AnAddressIsCachedUnderItsHashAndNoPathLeavesTheCache) {
    fetcher.serve("face.png", "face");
    fetch(app().config().resourceServer + "face.png");
    game.advance(1s);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(director().files().read(delivered[0].first), "face");

    // Steps upwards, an absolute path, an address that does not start the name, and no name. They
    // are turned down before a request is made, as the last request remains the picture's.
    for (const char* name : {"../../x", "/etc/passwd", "../http://x", ""}) fetch(name);
    game.advance(1s);
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_THAT(fetcher.requests().back(), EndsWith("/face.png"));
}

TEST(Music, OneTrackPlaysAndOnlyTheLastPlayOfAnEffectIsStopped) {
    Game game;
    kovi::playMusic("bms");
    kovi::playMusic("game0");
    EXPECT_THAT(game.audio.music, EndsWith("audio/game0.mp3"));
    EXPECT_EQ(game.audio.musicVolume, 0.4f);

    kovi::playMusic("game2");
    kovi::playMusic("game2");
    kovi::stopMusic("game2");
    // The later play is already stopped, and a second stop must not reach back to the earlier one.
    kovi::stopMusic("game2");
    EXPECT_FALSE(game.audio.effects.at(0).stopped);
    EXPECT_TRUE(game.audio.effects.at(1).stopped);

    game.disk().preferences.setInteger("sound", 0);
    // With sound off no third effect starts, and the stop without a name leaves the music running.
    kovi::playMusic("game2");
    kovi::stopMusic();
    EXPECT_EQ(game.audio.count("game2"), 2);
    EXPECT_TRUE(game.audio.isPlaying("game0"));
}

TEST(Log, SpreadsTablesOutAndKeepsDebugEntriesForTheDebugLevel) {
    Game game({.configure = [](Config& config) { config.logLevel = LOGLEVEL::INFO; }});
    log::d("hidden");
    log::i("text", std::nullopt, Json{{"x", 1}}, 2.5);
    // An exact comparison, so the debug entry has left no trace. An absent value is written as
    // nil.
    EXPECT_EQ(game.log.text, "\ntext\nnil\ttable{\n\tx:1\n\t}\n2.5\n\n");

    log::i(Json{{"list", {"a", true}}});
    // Lists are numbered from 1. A nested table is printed with an address that differs from run
    // to run, hence the pattern.
    EXPECT_THAT(game.log.text, ContainsRegex("\tlist:Table=0x[0-9a-f]+\\{\n\t\t1:a\n\t\t2:true\n\t\t\\}\n\t\\}\n"));

    logFatalError("broken");
    EXPECT_THAT(game.log.text, ContainsRegex("-{40}\n.*GAME ERROR: broken\n.*stack traceback:.*-{40}\n"));
}

}  // namespace
}  // namespace valtoria
