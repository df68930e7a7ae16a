/*
 * Covers the lobby's theme tiles: which themes are listed and in what order, how tiles and pages
 * react to touch, how missing themes are downloaded, and the same list used as a gift chooser. The
 * list comes with the reply to entering the lobby, so a test has to set it before arriving. The
 * theme control outlives the scenes and remembers the page and the running downloads, while the
 * view that follows a download belongs to a scene. Download tests start from a fresh install and
 * use delays to decide what is finished when.
 */
#include "native/OfflinePlatform.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/UI/lobby/LobbyMain.h"
#include "src/UI/lobby/LobbyTheme.h"
#include "src/UI/play/PlayScene.h"
#include "tests/lobby/Lobby.h"

namespace valtoria {
namespace {

using testing::ElementsAre;

LobbyThemeControl& themes() {
    return LobbyThemeControl::getInstance();
}

Json entry(int id, int level = 1, std::string_view state = "normal") {
    return {{"theme_id", id}, {"need_level", level}, {"state", state}, {"super_stars", 0}};
}

void listThemes(Game& game, Json themeInfo) {
    // The list is captured by value because the edit runs later, when the server builds its reply.
    game.server.edit("enter_lobby", [themeInfo](Json& reply) { reply["theme_info"] = themeInfo; });
}

/// Long, after so many coming-soon tiles.
Json longAfter(int others) {
    // Keys are positions counted from 1, written as text. With eight others the playable theme is
    // ninth, the first on the second page.
    Json list = Json::object();
    for (int position = 1; position <= others; ++position)
        list[std::to_string(position)] = entry(12, 10'000, "comming soon");
    list[std::to_string(others + 1)] = entry(kLong);
    return list;
}

int downloadsOf(Game& game, std::string_view part) {
    // Matches any part of the address, so a file name or a folder with a theme's name will do.
    const auto names = [part](const std::string& address) { return address.find(part) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(game.platform().fetcher().requests(), names));
}

TEST(ThemeList, OrdersByNumericKeyAndRepeatsFeaturedThemesForWhoeverHasPlayed) {
    // As text "10" would sort before "2"; by number the order is 0, 2, 10. The entry under "5" is
    // no record and drops out.
    const Json list{{"10", entry(24, 90)}, {"2", entry(12, 90, "featured")}, {"0", entry(kLong)}, {"5", "noise"}};
    for (const int experience : {0, 1}) {
        Lobby game;
        game.server.core().setUp({.experience = experience});
        listThemes(game, list);
        game.arrive();
        game.takeMissing();
        game.shot(experience > 0 ? "lobby-featured" : "lobby-locked");
        const bool played = experience > 0;
        // Once the player has any experience, the featured theme is repeated at the front and also
        // keeps its regular place.
        EXPECT_EQ(themes().themeIDs, played ? std::vector({12, kLong, 12, 24}) : std::vector({kLong, 12, 24}));
        EXPECT_THAT(themes().unlockThemeIDS, ElementsAre(12, 24));
        EXPECT_EQ(game.all("opentoall").size(), played ? 1U : 0U);
        // Theme 12 needs level 90, but being featured opens it to a player who has played.
        EXPECT_EQ(game.shows("theme12/lock"), !played);
    }
}

TEST(ThemeList, LeavesOutWhatItCannotReadAndStillOpensTheLobby) {
    const Json unnamed{{"need_level", 1}, {"state", "normal"}};
    const Json list{{"1", entry(kLong)}, {"2", unnamed}, {"3", entry(24)}, {"4", entry(12, 90)}};
    Json wordy = entry(24);
    wordy["need_level"] = "x";
    // Each case gives the reply's list, the text to be found in the log and the ids that remain.
    // Where a single record is bad, the log names its key and the others stay.
    const std::tuple<std::string_view, Json, std::string_view, std::vector<int>> cases[]{
        {"a theme without its id", list, "theme_info 2", {kLong, 24, 12}},
        {"a theme whose level is no number", Json{{"1", entry(kLong)}, {"2", wordy}}, "theme_info 2", {kLong}},
        {"no list at all", nullptr, "theme_info", {}},
    };
    for (const auto& [label, themeInfo, logged, ids] : cases) {
        Lobby game;
        game.server.edit("enter_lobby", [themeInfo](Json& reply) {
            // Null stands for a reply without the field at all, so the field is erased rather than
            // set to null.
            themeInfo.is_null() ? void(reply.erase("theme_info")) : void(reply["theme_info"] = themeInfo);
            // A second unreadable field in the same reply, which must not keep the lobby from
            // opening either.
            reply["special_bonus_count"] = "many";
        });
        game.arrive();
        game.takeMissing();
        EXPECT_TRUE(game.shows<LobbyScene>()) << label;
        EXPECT_EQ(themes().themeIDs, ids) << label;
        EXPECT_TRUE(game.log.contains(logged)) << label;
        // A single login shows that the bad reply did not send the game through its login again.
        EXPECT_EQ(game.server.count("login"), 1) << label;
    }
}

TEST(ThemeList, PadsTheLastPageWithAtMostTwoBlankTiles) {
    // The numbers agree with pages of eight: 15 tiles need one blank, 16 none, and 21 would need
    // three but get two. A single tile gets two as well and has no further page.
    for (const auto& [count, blanks, more] : {std::tuple{21, 2, true}, {16, 0, true}, {15, 1, true}, {1, 2, false}}) {
        Lobby game;
        listThemes(game, longAfter(count - 1));
        game.arrive();
        EXPECT_EQ(std::ssize(game.all<LobbyTheme>("blank")), blanks) << count;
        EXPECT_FALSE(game.get<Button>("themes/left").isBright());
        EXPECT_EQ(game.get<Button>("themes/right").isBright(), more) << count;
    }
}

TEST(ThemeTile, ShowsStarsBadgesAndTheLevelThatItNeeds) {
    Lobby game;
    game.server.core().setUp({.level = 11});
    Json open = entry(kLong, 11);
    // The player is at level 11, so this theme is just open and the one needing 12 just locked. A
    // jackpot step of 0 keeps the amount still for an exact comparison.
    open.update({{"super_stars", 2}, {"high_limit", 500}, {"jackpot_total_coins", 12'345'678}, {"jackpot_step", 0}});
    listThemes(game, {{"1", open}, {"2", entry(24, 12)}, {"3", entry(12, 10'000, "comming soon")}});
    game.arrive();
    EXPECT_TRUE(game.shows("theme10/star2") && game.shows("theme10/highlimit"));
    EXPECT_FALSE(game.shows("theme10/star3") || game.shows("theme10/lock") || game.shows("theme12/starbg"));
    EXPECT_EQ(game.text("theme10/jackpot"), "12,345,678");

    game.tap("theme24");
    game.advance(1s);
    // The second tap comes while the first note is still up. It must replace that note, not add to
    // it, though the sound plays again.
    game.tap("theme24");
    game.shot("lobby-tiles");
    EXPECT_EQ(game.all("level_up_clipping_node").size(), 1U);
    EXPECT_EQ(game.text("level_up_clipping_node"), "12");
    EXPECT_EQ(game.audio.count("game1"), 2);
    game.advance(1.7s);
    EXPECT_FALSE(game.shows("level_up_clipping_node"));
}

TEST(ThemeTile, ADragTurnsThePageATapEntersAndThePageIsRemembered) {
    Lobby game;
    Json list = longAfter(8);
    // Makes the first tile playable too, so the same point on screen holds a playable theme on
    // both pages.
    list["1"] = entry(kLong);
    listThemes(game, list);
    game.arrive();
    const Vec2 tile{175, 320};
    // A move of 50 turns the page and must not enter the theme under the finger; the move of 29
    // further down still counts as a tap.
    game.drag(tile, tile - Vec2{50, 0});
    game.advance(0.5s);
    EXPECT_EQ(themes().page, 1);
    EXPECT_TRUE(game.shows<LobbyScene>());

    game.drag(tile, tile + Vec2{29, 0});
    game.await<PlayScene>();
    // Back from the machine, the new lobby opens on the remembered second page. The tap half a
    // second later falls into its fade and must do nothing.
    LobbyControl::getInstance().initScene("PlayScene");
    game.advance(0.5s);
    game.tapAt(tile);
    game.advance(0.5s);
    EXPECT_EQ(game.get<LobbyMain>().getCurrentPage(), 1) << "and no tile takes a tap during the fade";
    game.tap("themes/left");
    EXPECT_EQ(themes().page, 0);
}

TEST(ThemeTile, AThemeThatTheGameLacksIsRefused) {
    Lobby game;
    listThemes(game, {{"1", entry(24)}});
    game.arrive();
    game.tap("theme24");
    game.advance(1s);
    EXPECT_TRUE(game.shows<LobbyScene>());
    // The list offers the theme at level 1, so it is not the level that keeps the player out.
    EXPECT_TRUE(game.log.contains("cannot play theme 24"));
}

TEST(ThemeDownload, StartsOnceRecoversFromAFailureAndEntersTheTheme) {
    Lobby game({.freshInstall = true});
    game.arrive();
    game.platform().fetcher().fail("theme_resource");
    game.tap("theme10");
    game.advance(1s);
    // The failed download has to clear its view, leaving the tile free for another try.
    EXPECT_FALSE(game.shows("theme10/download"));

    game.platform().fetcher().heal();
    game.platform().fetcher().delay("theme10.zip", 3s);
    game.tap("theme10");
    EXPECT_EQ(game.text("theme10/percent"), "1%");
    game.advance(1s);
    game.shot("lobby-download");
    // A tap on a tile that is already loading must not request the file again.
    game.tap("theme10");
    game.await<PlayScene>();
    EXPECT_EQ(downloadsOf(game, "theme10.zip"), 1);
    EXPECT_FALSE(themes().from_gift_to_theme);
}

TEST(ThemeDownload, OfTwoOnlyTheLastToFinishEnters) {
    Lobby game({.freshInstall = true});
    listThemes(game, {{"1", entry(4)}, {"2", entry(kLong)}});
    game.arrive();
    // Theme 4 is done after two seconds but was not the last one tapped, so it only loses its
    // progress view. Theme 10 follows after five and is entered.
    game.platform().fetcher().delay("theme4.zip", 2s);
    game.platform().fetcher().delay("theme10.zip", 5s);
    game.tap("theme4");
    game.tap("theme10");
    game.advance(3s);
    EXPECT_FALSE(game.shows("theme4/download"));
    EXPECT_TRUE(game.shows("theme10/download"));
    game.advance(4s);
    EXPECT_EQ(game.lastSent("enter_theme")["theme_id"], kLong);
}

TEST(ThemeDownload, IsForgottenWithTheLobbyThatStartedIt) {
    Lobby game({.freshInstall = true});
    game.arrive();
    game.platform().fetcher().delay("theme10.zip", 3s);
    game.tap("theme10");
    // Replaces the lobby while the download runs. The file still arrives and is kept, but the new
    // lobby neither shows its progress nor enters the theme.
    LobbyControl::getInstance().initScene("TourLobbyScene");
    game.advance(5s);
    EXPECT_TRUE(game.shows<LobbyScene>() && themes().exitResource(kLong));
    EXPECT_FALSE(game.shows("theme10/download"));
}

TEST(ThemeDownload, OfAnOpenedThemeIsFollowedIntoTheNewLobby) {
    Lobby game({.freshInstall = true});
    listThemes(game, longAfter(8));
    game.arrive();
    game.platform().fetcher().delay("theme10.zip", 3s);
    // Opening a theme on another page builds a lobby turned to that page, and its tile takes over
    // the running download.
    themes().openTheme(kLong);
    game.advance(1s);
    EXPECT_EQ(game.get<LobbyMain>().getCurrentPage(), 1);
    EXPECT_TRUE(game.shows("theme10/download"));
    game.await<PlayScene>();
}

TEST(ThemeDownload, TheNextThemeToUnlockComesInTheBackground) {
    Lobby game({.freshInstall = true});
    // The theme needing level 12 comes before the one needing 15, although it stands later in the
    // list. The coming-soon theme is not fetched in advance.
    listThemes(game, {{"1", entry(24, 15)}, {"2", entry(kLong, 12)}, {"3", entry(12, 10'000, "comming soon")}});
    game.arrive();
    game.advance(310s);
    EXPECT_TRUE(themes().exitResource(kLong));
    EXPECT_EQ(downloadsOf(game, "theme_resource/theme24") + downloadsOf(game, "theme_resource/theme12"), 0);
}

TEST(GiftChooser, MarksTheThemeAsEnteredForAGift) {
    Lobby game;
    game.arrive();
    const auto frame = kovi::scene()->add(create<Node>(), 5);
    frame->addTouchListener({});
    themes().openExtraUI(*frame);
    game.advance(1s);
    EXPECT_TRUE(game.canTap(*frame->find("themes/pages")));
    for (const char* arrow : {"themes/left", "themes/right"}) {
        // The lobby's own arrows come first in the search, so they serve as the measure for those
        // in the frame.
        EXPECT_EQ(frame->find(arrow)->worldPosition(), game.all(arrow).front()->worldPosition()) << "as in the lobby";
    }
    themes().enterTheme(kLong);
    EXPECT_TRUE(themes().from_gift_to_theme);
}

TEST(GiftChooser, LeavesNoViewToFollowDownloadsWhenItCloses) {
    Lobby game({.freshInstall = true});
    game.arrive();
    game.platform().fetcher().delay("theme10.zip", 5s);
    game.tap("theme10");
    const auto frame = kovi::scene()->add(create<Node>(), 5);
    themes().openExtraUI(*frame);
    game.advance(1s);
    const auto shown = game.all("theme10/download");
    ASSERT_EQ(shown.size(), 1U) << "only on the tile that was tapped";
    // Walks up to the root to make sure that the one progress view belongs to the lobby's tile and
    // not to the chooser's copy of it.
    for (auto above = shown.front()->parent(); above; above = above->parent()) EXPECT_NE(above.get(), frame.get());

    frame->removeFromParent();
    game.frame();
    // Closing the chooser clears the control's view altogether, so the lobby's tile loses its
    // progress display as well.
    EXPECT_FALSE(themes().ui) << "not even the lobby's own";
    EXPECT_FALSE(game.shows("theme10/download")) << "nobody follows it any more";
}

}  // namespace
}  // namespace valtoria
