/*
 * Checks when a rewarded video is offered, what it pays and which editions have none. Some tests
 * play the video through the platform's sheet; others call onVideoCallBack directly, which is
 * quicker when just the reward matters. Restarts and skipped time show which limits last for a
 * session and which for a day.
 */
#include "src/Controllers/store/ADSControl.h"
#include "src/UI/common/ExitDialog.h"
#include "src/UI/play/Header.h"
#include "src/UI/store/ADSRewardDialog.h"
#include "tests/store/Shop.h"

namespace valtoria {
namespace {

ADSControl& ads() {
    return ADSControl::getInstance();
}

TEST(Video, PaysOnceWhenWatchedToItsEnd) {
    Shop game;
    game.enterEmptyScene();
    ads().showVideo();
    // Closing the video early pays nothing, but does not use up the offer either.
    game.tapWhenReady("sheet/close");
    game.advance(5s);
    game.expectGained(0);

    ASSERT_TRUE(ads().isVideoReady());
    ads().showVideo();
    game.await<ADSRewardDialog>();
    // With the reward open, the back key must not bring up the exit dialog.
    game.back();
    game.advance(1s);
    game.shot("video-reward");
    EXPECT_FALSE(game.shows<ExitDialog>());
    EXPECT_EQ(game.text("BitmapFontLabel_2"), "$30,000");
    game.tap("di/Button_1");
    // The second tap lands while the dialog is still closing and must not pay another 30,000.
    game.tap("di/Button_1");
    game.until([&] { return !game.shows<ADSRewardDialog>(); });
    game.expectGained(30'000);
}

TEST(Video, TheCoinsSetOutBesideTheButton) {
    Shop game;
    game.enterEmptyScene();
    User::getInstance().setHeader(kovi::scene()->add(create<Header>()));
    ads().onVideoCallBack(3, "");
    const Node* dialog = &game.await<ADSRewardDialog>();
    game.advance(1s);
    const Vec2 button = game.get("di/Button_1").worldPosition();
    // A tap runs two frames, so the coins are looked at right after they appear and before they
    // have moved.
    game.tap("di/Button_1");

    std::vector<Vec2> starts;
    for (const auto& coin : game.all<Sprite>()) {
        // Leaves out coin pictures that belong to other nodes, such as the header.
        if (coin->picture().ends_with("coin.png") && coin->parent().get() == dialog)
            starts.push_back(coin->worldPosition());
    }
    ASSERT_FALSE(starts.empty());
    const Vec2 beside = button + Vec2{150, 80};
    for (const Vec2 start : starts) EXPECT_EQ(start, beside);
}

TEST(Video, TheServersAllowanceHoldsForADay) {
    Shop game;
    game.enterEmptyScene();
    const int allowance = ads().video_left_times;
    // Claims one more than allowed: with an allowance of 5, six claims pay 5 * 30,000 = 150,000.
    for (int claim = 0; claim <= allowance; ++claim) ads().onVideoCallBack(3, "");
    EXPECT_FALSE(ads().isVideoReady());

    game.restart();
    game.enterEmptyScene();
    game.expectGained(allowance * 30'000);
    EXPECT_FALSE(ads().isVideoReady());

    game.skipTime(24h);
    game.restart();
    game.enterEmptyScene();
    EXPECT_TRUE(ads().isVideoReady());
}

TEST(Video, APurchaseEndsTheOffersUntilTheNextLogin) {
    Shop game;
    // With the next bonus ten minutes off, the lobby shows the video button that this test needs.
    game.server.patch("enter_lobby", {{"special_bonus_next_time", 600}});
    game.enterLobby();
    game.advance(1s);
    ASSERT_TRUE(game.shows("video"));
    game.open<StoreDialog>();
    game.pay("anniu6");
    EXPECT_FALSE(ads().isVideoReady() || game.shows("video"));
    game.restart();
    game.enterEmptyScene();
    EXPECT_TRUE(ads().isVideoReady());
}

TEST(Video, OnlyOneEditionShowsAny) {
    // Each entry departs from the default options in one point, which alone must be enough to turn
    // videos off.
    const GameOptions others[] = {{.target = native::Target::wp8},
                                  {.package = "com.kovistudio.zyp"},
                                  {.configure = [](Config& config) { config.platform = "amazon"; }},
                                  {.configure = [](Config& config) { config.apiVersion = 20150617; }}};
    for (const GameOptions& options : others) {
        Shop game(options);
        game.enterEmptyScene();
        // Shows that the refusal below does not come from a used-up allowance.
        EXPECT_GT(ads().video_left_times, 0);
        EXPECT_FALSE(ads().isVideoReady());
    }
}

}  // namespace
}  // namespace valtoria
