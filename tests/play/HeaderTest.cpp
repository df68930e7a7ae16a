/*
 * Checks the bar at the top of the screen: the balance, the experience bar with its level, the
 * store and settings buttons, and the button that changes between lobby and machine. Most tests
 * change the User, who passes the change on to the Header attached in SetUp, and then read what
 * the labels show. Many of the checks fall in the middle of an animation, because a later credit
 * or debit has to take over from one still running without a stale value coming back. The advances
 * between the checks are therefore part of what is tested.
 */
#include <gmock/gmock.h>

#include "src/Common/NumberFont.h"
#include "src/Model/User.h"
#include "src/UI/common/RoundProgress.h"
#include "src/UI/common/Scene.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/lobby/VIPDialog.h"
#include "src/UI/play/Header.h"
#include "src/UI/settings/SettingDialog.h"
#include "src/UI/store/StoreDialog.h"
#include "src/config/LevelCurve.h"
#include "tests/support/Game.h"

namespace valtoria {
namespace {

using testing::ElementsAre;

/// Where a node's box begins and ends across the screen.
std::pair<float, float> acrossScreen(const Node& node) {
    // Both ends are taken to world space, so the scale of the node and its parents is included.
    return {node.toWorld({0, 0}).x, node.toWorld({node.size().width, 0}).x};
}

// Gives each test a header in an otherwise empty scene, attached to the user and already in its
// machine state, with a balance of 10,000.
class HeaderBar : public testing::Test {
protected:
    // The coins are assigned directly before the header is attached, so the balance is in place
    // when enterTheme runs. The last second lets the entrance finish before a test starts to
    // measure.
    void SetUp() override {
        game.enterEmptyScene();
        header = kovi::scene()->layer().add(create<Header>());
        user().coins = 10'000;
        user().setHeader(header);
        header->enterTheme();
        game.advance(1s);
    }

    static User& user() { return User::getInstance(); }
    // Reads the bar as drawn, which lags behind the user's experience while it is being animated.
    float percent() const { return game.get<RoundProgress>().getPercent(); }

    // Declared before the header, so it is destroyed after it and the handle is released while the
    // game still exists.
    Game game;
    Handle<Header> header;
};

TEST_F(HeaderBar, ACreditCountsUpAndADebitEndsTheCount) {
    user().addCoins(50'000);
    game.advance(0.2s);
    EXPECT_THAT(game.text("balance"), testing::AllOf(testing::Ne("10,000"), testing::Ne("60,000")));
    // 10,000 + 50,000 - 500 = 59,500 must show at once. The second look, three seconds later,
    // proves that the interrupted count writes nothing more.
    user().addCoins(-500);
    EXPECT_EQ(game.text("balance"), "59,500");
    game.advance(3s);
    EXPECT_EQ(game.text("balance"), "59,500");

    header->setCoins(1'000'000'000);
    // 1,000,000,000 has thirteen characters with its commas, one more than the twelve that fit at
    // full size.
    EXPECT_FLOAT_EQ(game.get("balance").scale().x, 12.0F / 13);
}

TEST_F(HeaderBar, ALowBalanceBlinksWithoutRestarting) {
    user().setCoins(2000);
    game.frame();
    EXPECT_FALSE(game.shows("hongxian"));
    // The warning begins below 2,000, so 2,000 itself is still quiet and 1,999 is not.
    user().setCoins(1999);
    game.advance(1.5s);
    EXPECT_TRUE(game.shows("hongxian"));
    game.shot("header-low");
    // Lower still, but already blinking. The next looks come 2.5 s and 4.5 s after the first low
    // balance and follow that rhythm, which a restart here would shift.
    user().setCoins(1000);
    game.advance(1s);
    EXPECT_FALSE(game.shows("hongxian"));
    game.advance(2s);
    EXPECT_TRUE(game.shows("hongxian"));
    user().setCoins(2000);
    game.advance(4s);
    EXPECT_FALSE(game.shows("hongxian"));
}

TEST_F(HeaderBar, FlyingCoinsCountAfterASecondAndEndOnTheTrueBalance) {
    const auto dialog = kovi::scene()->add(create<Node>(), {100, 50});
    EXPECT_GT(header->flyCoins(kDesignCenter, user().coins, 5000, dialog), 1.8s);
    // The silent credit changes the balance without a count of its own, as the flying coins will
    // do the counting. The label therefore still reads 10,000 after 0.9 s.
    user().addCoins(5000, Credit::silent);
    EXPECT_TRUE(game.audio.heard("game3"));
    game.advance(0.9s);
    EXPECT_EQ(game.text("balance"), "10,000");

    // A debit and the loss of the dialog both strike while the coins are in the air. The count
    // must still end on 10,000 + 5,000 - 300 = 14,700, not on the 15,000 it set out for.
    user().addCoins(-300);
    dialog->removeFromParent();
    game.advance(0.6s);
    EXPECT_TRUE(game.shows("coinLight"));
    game.shot("header-coin-light");
    game.advance(2s);
    EXPECT_EQ(game.text("balance"), "14,700");
    EXPECT_FALSE(game.shows("coinLight"));
}

TEST_F(HeaderBar, TheBarWaitsForTheShortestFlightOfDiamonds) {
    const Vec2 diamond = header->toWorld({322, 32});
    // The two diamonds start 400 and 150 units from their goal, and the bar starts with the first
    // to arrive.
    user().addExp(3000, true, {diamond - Vec2{0, 400}, diamond - Vec2{0, 150}});
    EXPECT_NEAR(game.until([&] { return percent() > 0; }).count(), 0.35 + 0.35, 0.06);
    game.advance(0.4s);
    game.shot("header-diamonds");
    game.advance(2s);
    // 3,000 is half of the 6,000 that lead from level 1 to level 2.
    EXPECT_FLOAT_EQ(percent(), 50);
    EXPECT_EQ(game.text("experience"), "3,000");
}

TEST_F(HeaderBar, TwoLevelsAreClimbedOneByOne) {
    user().addExp(levelStart(3) + 2000, true);
    std::vector<std::string> levels{game.text("level")};
    // Looks at every frame, so that a level shown for a single frame would be noticed too.
    for (int frame = 0; frame < 300; ++frame) {
        game.frame();
        if (game.text("level") == levels.back()) continue;
        levels.push_back(game.text("level"));
        // The number changes while the bar is still almost full, before it starts again for the
        // new level.
        EXPECT_GT(percent(), 95);
    }
    EXPECT_THAT(levels, ElementsAre("1", "2", "3"));
    EXPECT_FLOAT_EQ(percent(), 25);
}

TEST_F(HeaderBar, TheLatestCreditHasTheLastWord) {
    user().addExp(levelStart(2), true);
    game.advance(0.5s);
    // Arrives while the first climb is under way. The total is now 600 into level 2, which is 10
    // percent of its 6,000.
    user().addExp(600, true);
    game.until([&] { return game.text("level") == "2"; });
    EXPECT_EQ(percent(), 0) << "the overtaken credit leaves the bar alone";
    game.advance(2s);
    EXPECT_FLOAT_EQ(percent(), 10);

    // Adding the difference to the present experience puts the user exactly 800 into level 3,
    // whatever was credited before.
    user().addExp(levelStart(3) + 800 - user().exp, true);
    game.until([&] { return percent() > 50; });
    // Without the second argument the credit isn't animated. It must end the running climb and
    // leave the bar at its own value, halfway through level 4.
    user().addExp(levelStart(4) + 70'000 - user().exp);
    game.advance(3s);
    EXPECT_EQ(game.text("level"), "4") << "an unanimated credit, in the middle of a climb";
    EXPECT_FLOAT_EQ(percent(), 50);
}

TEST_F(HeaderBar, ASecondTouchKeepsTheLevelTipLonger) {
    game.tap("expPanel");
    const std::string tip = game.text("levelTip");
    EXPECT_THAT(tip, testing::HasSubstr("Diamonds to LEVEL 2"));
    game.shot("header-tip");
    game.advance(2.5s);
    user().addExp(100);
    // The first tip is 2.5 s old here. At 1.9 s after the second touch it is still fully opaque,
    // and 1.2 s later it has gone. Its text stays the same although 100 experience came in
    // between.
    game.tap("expPanel");
    game.advance(1.9s);
    EXPECT_EQ(game.text("levelTip"), tip);
    EXPECT_EQ(game.get("levelTip").opacity(), 255);
    game.advance(1.2s);
    EXPECT_FALSE(game.shows("levelTip"));
}

TEST_F(HeaderBar, ThereIsOneDoubleExperienceStripeAtMost) {
    // Switching the stripe off before there is one must do no harm.
    header->showDoubleExpEffect(false);
    header->showDoubleExpEffect();
    header->showDoubleExpEffect();
    EXPECT_EQ(game.all("DoubleExpEffect").size(), 1U);
    header->showDoubleExpEffect(false);
    EXPECT_FALSE(game.shows("DoubleExpEffect"));
}

TEST_F(HeaderBar, TheStoreOpensFromItsButtonAndFromTheBalance) {
    game.press("buy_btn");
    // The store opens on the release, not on the press.
    EXPECT_FALSE(game.shows("effectParentNode"));
    game.release();
    EXPECT_TRUE(game.shows("effectParentNode"));
    game.await<StoreDialog>().removeFromParent();

    // Starts on the balance but moves 125 units away, so it doesn't count as a tap on it.
    game.drag({80, 425}, {80, 300});
    EXPECT_FALSE(game.shows<StoreDialog>());
    game.tapAt({80, 425});
    game.await<StoreDialog>().removeFromParent();

    game.tap("setting");
    EXPECT_TRUE(game.shows<SettingDialog>());
}

TEST_F(HeaderBar, OneButtonShowsTheVipTiersOrLeadsToTheLobby) {
    EXPECT_FALSE(game.shows("vipLevel"));
    header->enterLobby();
    game.advance(0.9s);
    EXPECT_EQ(header->position(), Vec2(0, 393));
    EXPECT_EQ(game.text("vipLevel"), "1");
    header->showDoubleExpEffect();
    header->showVipDelta(25);
    game.advance(0.1s);
    game.shot("header-lobby");
    game.tap("header/lobby");
    game.await<VIPDialog>().removeFromParent();

    header->enterTheme();
    // The same button opened the VIP tiers while the header was in its lobby state; after
    // enterTheme it leaves the machine.
    game.tap("header/lobby");
    game.await<LobbyScene>();
}

TEST_F(HeaderBar, AGainOfVipPointsRisesBetweenTheButtons) {
    header->enterLobby();
    game.advance(0.5s);
    header->showVipDelta(300);
    const auto gains = game.all<Label>();
    const auto found = std::ranges::find(gains, "+ 300", [](const auto& label) { return label->string(); });
    // An assertion that ends the test, because the iterator is dereferenced on the next line.
    ASSERT_NE(found, gains.end());
    const Label& gain = **found;
    EXPECT_EQ(gain.position(), Vec2(650, 10));
    game.advance(0.4s);
    game.shot("header-vip-gain");
    const auto [left, right] = acrossScreen(gain);
    for (const char* button : {"header/lobby", "header/setting"}) {
        // The gain may lie on either side of a button; it fails only if the two ranges overlap.
        const auto [otherLeft, otherRight] = acrossScreen(game.get(button));
        EXPECT_TRUE(right < otherLeft || otherRight < left)
            << button << ": " << otherLeft << " to " << otherRight << ", the gain " << left << " to " << right;
    }
}

TEST_F(HeaderBar, TheWarningsEndTakesTheSaleLookOffTheStoreButton) {
    user().setCoins(1000);
    header->buy->setPictures("header/vip.png", "header/vip2.png");  // as a sale dresses it
    // 1,500 is more than before but still below the 2,000 where the warning ends, so the pictures
    // must stay. At 5,000 the button gets its usual pair back, pressed picture included.
    user().setCoins(1500);
    EXPECT_EQ(header->buy->normalPicture(), "header/vip.png") << "the warning goes on";
    user().setCoins(5000);
    EXPECT_EQ(header->buy->normalPicture(), "header/res/buy_btn1.png");
    game.press("buy_btn");
    EXPECT_EQ(header->buy->picture(), "header/res/buy_btn2.png");
    game.release();
}

TEST_F(HeaderBar, OnlyABalanceOfMoreThanTwelveCharactersIsDrawnSmaller) {
    // Counted with commas, 999,999,999 has eleven characters, 1,000,000,000 thirteen and
    // 99,999,999,999 fourteen, which gives 12/13 and 12/14. The cases share one header, so each
    // starts from what the one before left.
    const struct {
        Coins coins;
        float scale;
    } cases[] = {{999'999, 1},
                 {999'999'999, 1},
                 {1'000'000'000, 12.0F / 13},
                 {99'999'999'999, 12.0F / 14},
                 {1'000'000, 12.0F / 14}};
    for (const auto& [coins, scale] : cases) {
        header->setCoins(coins);
        const Label& balance = *game.get<NumberFont>("balance").font;
        // Includes the label's own scale, so that the comparison below measures the scale applied
        // around it.
        const float natural = FONTS::create(2, balance.string())->size().width * balance.scale().x;
        const auto [left, right] = acrossScreen(balance);
        EXPECT_NEAR(right - left, natural * scale, 0.01) << coins;
        game.shot("header-balance-" + std::to_string(coins));
    }
}

}  // namespace
}  // namespace valtoria
