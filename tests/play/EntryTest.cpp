#include <thread>

#include <gmock/gmock.h>

#include "engine/render/TextureCache.h"
#include "src/UI/login/LoadingView.h"
#include "src/UI/login/WaitingDots.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/JackpotBetDialog.h"
#include "src/UI/play/PlayScene.h"
#include "tests/support/Preloading.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

GameOptions drawnOn(Renderer& renderer) {
    return {.level = 100, .batchSize = 1, .renderer = &renderer};
}

/// What happened when, from the frame that opened the machine on.
struct Entry {
    std::optional<Seconds> welcome;
    std::optional<Seconds> jackpotBets;
    std::optional<Seconds> spinEnabled;
    std::optional<Seconds> viewFading;
    std::optional<Seconds> viewGone;
    /// A machine's own entry show: Carnival's pick of a resumed run.
    std::optional<Seconds> pick;
    bool isDialogOverView = false;
};

/// Runs a frame at a time for `time`, noting when each step of the entry came. Where pictures decode ahead, the frames
/// come at about their pace, as the decoders work on the real clock.
void watch(Game& game, int themeId, Entry& entry, Seconds time, Seconds& now) {
    const std::string welcome = fmt::format("theme{}/audio/n1", themeId);
    const auto note = [&now](std::optional<Seconds>& when, bool happened) {
        if (!when && happened) when = now;
    };
    for (const Seconds end = now + time; now < end; now += Game::kFrame) {
        if (director().textures().preloads()) std::this_thread::sleep_for(5ms);
        game.frame();
        const bool isViewUp = game.shows<LoadingView>();
        const auto control = PlayScene::runningControl();
        note(entry.welcome, game.audio.heard(welcome));
        note(entry.jackpotBets, game.shows<JackpotBetDialog>());
        note(entry.spinEnabled, control && control->footer->isSpinEnabled());
        // The lobby stays on screen until the view's own pictures are with the renderer.
        note(entry.viewFading, isViewUp && !game.shows<WaitingDots>());
        note(entry.viewGone, control && !isViewUp);
        note(entry.pick, game.shows("tuo/di"));
        if (isViewUp && game.shows<JackpotBetDialog>()) entry.isDialogOverView = true;
    }
}

struct SlowEntry {
    /// While the machine's pictures were decoding.
    Entry held;
    Entry whole;
};

/// Opens the machine, with these fields in its entry reply, on a device whose decoding takes 4 s, and watches it for 4
/// s more.
SlowEntry enterSlowly(int themeId, const Json& reply) {
    SlowPreloading renderer;
    Game game{drawnOn(renderer)};
    game.server.patch("enter_theme", reply);
    game.enterLobby();
    renderer.holdBack(true);
    create<PlayScene>(themeId)->run();
    SlowEntry entry;
    Seconds now{};
    watch(game, themeId, entry.whole, 4s, now);
    EXPECT_TRUE(game.shows<LoadingView>()) << "the pictures are still decoding";
    entry.held = entry.whole;
    renderer.holdBack(false);
    watch(game, themeId, entry.whole, 4s, now);
    return entry;
}

TEST(Entry, OnADeviceSlowToDecodeTheEntryWaitsForTheLoadingViewToGoAndKeepsItsTimings) {
    const auto [held, entry] = enterSlowly(themeId::Long, {{"jackpot_bet", {0, 10, 50, 1000, 2000}}});
    EXPECT_FALSE(held.welcome || held.jackpotBets || held.spinEnabled);
    ASSERT_TRUE(entry.viewGone && entry.welcome && entry.jackpotBets && entry.spinEnabled);
    EXPECT_FALSE(entry.isDialogOverView);
    EXPECT_NEAR((*entry.viewGone - *entry.welcome).count(), 0.9, 0.05) << "the welcome leads the view's end as planned";
    EXPECT_NEAR((*entry.jackpotBets - *entry.viewGone).count(), 0, 0.05);
    EXPECT_NEAR((*entry.spinEnabled - *entry.viewGone).count(), 0, 0.05);
}

TEST(Entry, OnADeviceSlowToDecodeAMachinesOwnEntryShowWaitsForTheLoadingViewToGo) {
    const auto [held, entry] = enterSlowly(themeId::Carnival, {{"free_spins", 5}, {"lines", 30}, {"bet", 100}});
    EXPECT_FALSE(held.pick);
    ASSERT_TRUE(entry.viewFading && entry.pick);
    EXPECT_NEAR((*entry.pick - *entry.viewFading).count(), 0, 0.1) << "it comes as the fade begins, as planned";
}

TEST(Entry, WhereDecodingKeepsUpTheEntryKeepsThePlannedTimes) {
    Game game{{.level = 100, .batchSize = 1}};
    game.server.patch("enter_theme", {{"jackpot_bet", {0, 10, 50, 1000, 2000}}});
    game.enterLobby();
    create<PlayScene>(themeId::Long)->run();
    Entry entry;
    Seconds now{};
    watch(game, themeId::Long, entry, 4s, now);
    ASSERT_TRUE(entry.viewGone && entry.welcome && entry.jackpotBets);
    EXPECT_NEAR(entry.viewGone->count(), 2, 0.1);
    EXPECT_NEAR(entry.welcome->count(), 1.1, 0.1);
    EXPECT_NEAR(entry.jackpotBets->count(), 2, 0.1);
}

TEST(Entry, AMetersPoolRollsUpOnceTheMachineShows) {
    Game game{{.level = 100, .batchSize = 1}};
    game.server.patch("enter_theme", {{"theme_jackpot_symbol_target", 20},
                                      {"theme_jackpot_symbol_count", 3},
                                      {"theme_jackpot_pool", 2'000'000},
                                      {"theme_jackpot_symbol_percentage", 1}});
    game.enterLobby();
    create<PlayScene>(themeId::Kitty)->run();
    game.frame();
    game.until([&] { return !game.shows<LoadingView>(); });
    EXPECT_EQ(game.text("itemNum"), "3/20");
    EXPECT_NE(game.text("collectValue"), "2,000,000") << "it rolls up where the player sees it";
    game.advance(3s);
    EXPECT_EQ(game.text("collectValue"), "2,000,000");
}

}  // namespace
}  // namespace valtoria
