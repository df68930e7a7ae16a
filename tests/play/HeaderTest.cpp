#include <gmock/gmock.h>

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

class HeaderBar : public testing::Test {
protected:
    void SetUp() override {
        game.enterEmptyScene();
        header = kovi::scene()->layer().add(create<Header>());
        user().coins = 10'000;
        user().setHeader(header);
        header->enterTheme();
        game.advance(1s);
    }

    static User& user() { return User::getInstance(); }
    float percent() const { return game.get<RoundProgress>().getPercent(); }

    Game game;
    Handle<Header> header;
};

TEST_F(HeaderBar, ACreditCountsUpAndADebitEndsTheCount) {
    user().addCoins(50'000);
    game.advance(0.2s);
    EXPECT_THAT(game.text("balance"), testing::AllOf(testing::Ne("10,000"), testing::Ne("60,000")));
    user().addCoins(-500);
    EXPECT_EQ(game.text("balance"), "59,500");
    game.advance(3s);
    EXPECT_EQ(game.text("balance"), "59,500");

    header->setCoins(1'000'000'000);
    EXPECT_FLOAT_EQ(game.get("balance").scale().x, 12.0F / 13);
}

TEST_F(HeaderBar, ALowBalanceBlinksWithoutRestarting) {
    user().setCoins(2000);
    game.frame();
    EXPECT_FALSE(game.shows("hongxian"));
    user().setCoins(1999);
    game.advance(1.5s);
    EXPECT_TRUE(game.shows("hongxian"));
    game.shot("header-low");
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
    user().addCoins(5000, Credit::silent);
    EXPECT_TRUE(game.audio.heard("game3"));
    game.advance(0.9s);
    EXPECT_EQ(game.text("balance"), "10,000");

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
    user().addExp(3000, true, {diamond - Vec2{0, 400}, diamond - Vec2{0, 150}});
    EXPECT_NEAR(game.until([&] { return percent() > 0; }).count(), 0.35 + 0.35, 0.06);
    game.advance(0.4s);
    game.shot("header-diamonds");
    game.advance(2s);
    EXPECT_FLOAT_EQ(percent(), 50);
    EXPECT_EQ(game.text("experience"), "3,000");
}

TEST_F(HeaderBar, TwoLevelsAreClimbedOneByOne) {
    user().addExp(levelStart(3) + 2000, true);
    std::vector<std::string> levels{game.text("level")};
    for (int frame = 0; frame < 300; ++frame) {
        game.frame();
        if (game.text("level") == levels.back()) continue;
        levels.push_back(game.text("level"));
        EXPECT_GT(percent(), 95);
    }
    EXPECT_THAT(levels, ElementsAre("1", "2", "3"));
    EXPECT_FLOAT_EQ(percent(), 25);
}

TEST_F(HeaderBar, TheLatestCreditHasTheLastWord) {
    user().addExp(levelStart(2), true);
    game.advance(0.5s);
    user().addExp(600, true);
    game.until([&] { return game.text("level") == "2"; });
    EXPECT_EQ(percent(), 0) << "the overtaken credit leaves the bar alone";
    game.advance(2s);
    EXPECT_FLOAT_EQ(percent(), 10);

    user().addExp(levelStart(3) + 800 - user().exp, true);
    game.until([&] { return percent() > 50; });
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
    game.tap("expPanel");
    game.advance(1.9s);
    EXPECT_EQ(game.text("levelTip"), tip);
    EXPECT_EQ(game.get("levelTip").opacity(), 255);
    game.advance(1.2s);
    EXPECT_FALSE(game.shows("levelTip"));
}

TEST_F(HeaderBar, ThereIsOneDoubleExperienceStripeAtMost) {
    header->showDoubleExpEffect(false);
    header->showDoubleExpEffect();
    header->showDoubleExpEffect();
    EXPECT_EQ(game.all("DoubleExpEffect").size(), 1U);
    header->showDoubleExpEffect(false);
    EXPECT_FALSE(game.shows("DoubleExpEffect"));
}

TEST_F(HeaderBar, TheStoreOpensFromItsButtonAndFromTheBalance) {
    game.press("buy_btn");
    EXPECT_FALSE(game.shows("effectParentNode"));
    game.release();
    EXPECT_TRUE(game.shows("effectParentNode"));
    game.await<StoreDialog>().removeFromParent();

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
    game.tap("header/lobby");
    game.await<LobbyScene>();
}

TEST_F(HeaderBar, AGainOfVipPointsRisesClearOfTheLobbyButton) {
    const Node& button = *header->lobby;
    const float buttonFoot = button.toWorld({0, 0}).y;
    header->showVipDelta(30);
    for (int step = 0; step < 10; ++step) {
        game.advance(0.1s);
        const auto gains = game.all<Label>();
        const auto gain = std::ranges::find(gains, "+ 30", [](const auto& label) { return label->string(); });
        if (gain == gains.end()) break;
        EXPECT_LE((*gain)->toWorld({0, (*gain)->size().height}).y, buttonFoot);
    }
}

}  // namespace
}  // namespace valtoria
