/*
 * Follows the jackpot from its running counter to the winner's banner and the dialog that asks for
 * a bet on entry. Counters are labels handed to JackpotControl under a theme id; a snapshot sets
 * their amount, and from there they run on by a step per second. The bet tests feed a jackpot_bet
 * list through a patched entry reply: its first entry is the level for the lock, and the four
 * after it are the bets on the buttons.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "src/Controllers/play/JackpotControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/UI/play/JackpotBetDialog.h"
#include "src/UI/play/JackpotWinnerDialog.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

// The text stays "unknown" until the first snapshot for this theme arrives, which the first test
// relies on.
Handle<Label> addCounter(int themeId) {
    const auto label = kovi::scene()->add(FONTS::create(26, "unknown"));
    JackpotControl::getInstance().addUI(themeId, label);
    return label;
}

// Takes the thousands separators out first, since std::stod would stop at the first comma.
double amountOn(const Label& label) {
    std::string digits = label.string();
    std::erase(digits, ',');
    return std::stod(digits);
}

// The patch must be in place before the machine is entered again, because it changes the reply to
// that entry.
void enterWithJackpot(Table& game, const Json& bets) {
    game.server.patch("enter_theme", {{"jackpot_bet", bets}, {"jackpot_total_coins", 12'407'113}});
    game.enter();
    game.advance(0.5s);
}

TEST(JackpotCounter, RunsOnFromTheLastSnapshotAtTheLastStep) {
    Game game;
    game.enterEmptyScene();
    constexpr int kUnlisted = 99;
    JackpotControl& jackpots = JackpotControl::getInstance();
    const auto label = addCounter(kUnlisted);
    // A second counter for the same theme whose label leaves the scene at once; the other must go
    // on running.
    addCounter(kUnlisted)->removeFromParent();
    game.advance(1s);
    EXPECT_EQ(label->string(), "unknown");

    jackpots.setCoins(kUnlisted, 5'000'000);
    game.advance(2s);
    // Without a step the counter gains 777 a second, so about 1,554 in two seconds. The tolerance
    // covers the last frames.
    EXPECT_NEAR(amountOn(*label), 5'000'000 + 2 * 777, 15);
    jackpots.setCoins(kUnlisted, 3'000'000, 60);
    // Names no step and so keeps the 60 from the snapshot before. The amount is taken from the new
    // snapshot even though it is lower.
    jackpots.setCoins(kUnlisted, 2'000'000);
    game.advance(2s);
    EXPECT_NEAR(amountOn(*label), 2'000'000 + 2 * 60, 2);
}

TEST(JackpotWinner, RestartsTheCounterAndShowsABannerThatLetsTouchesThrough) {
    Table game{themeId::Long};
    // A step of 0 keeps the counter still, so that 1,000,000 after the win can come from the
    // restart alone.
    JackpotControl::getInstance().setCoins(themeId::Long, 9'000'000, 0);
    const auto label = addCounter(themeId::Long);
    game.server.push("jackpot_win_info",
                     {{"theme_id", themeId::Long}, {"user_name", "Marta"}, {"jackpot_coins", 9'000'123}});
    game.await<JackpotWinnerDialog>();
    game.advance(1s);
    EXPECT_EQ(label->string(), "1,000,000");
    EXPECT_TRUE(game.showsText("Marta"));
    EXPECT_TRUE(game.showsText("9,000,123"));
    EXPECT_TRUE(game.canTap("footer/spin"));
    game.shot("jackpot-winner");
    // One second has already passed, which makes the banner's life about 2.27 s in all.
    EXPECT_NEAR(game.until([&] { return !game.shows<JackpotWinnerDialog>(); }).count(), 1 + 16.0 / 60, 0.06);
}

TEST(JackpotBet, AChoiceSetsTheBetAndRevealsTheBox) {
    Table game{themeId::Long};
    // Unlocks the four bets on offer before the entry, so that the choice of 1,000 is one the
    // player may place.
    User::getInstance().unlockBets = {10, 50, 1000, 2000};
    enterWithJackpot(game, {0, 10, 50, 1000, 2000});
    const ThemeControl& control = game.ctl();
    game.await<JackpotBetDialog>();
    EXPECT_TRUE(game.showsText("A qualifying line bet of 1,000 is required to be eligible for Jackpot"));
    EXPECT_TRUE(game.showsText("12,4"));
    // With 0 as the first entry there is no lock, and the fourth bet gets a button of its own.
    EXPECT_EQ(game.text("Button_4"), "PLAY 2,000/Line");
    EXPECT_FALSE(game.shows("Button_5"));
    EXPECT_FALSE(control.theme->jackpot->isShown());

    Node* const dialog[] = {&game.get<JackpotBetDialog>()};
    const auto area = [](const auto& texture) { return texture->pixelSize().width * texture->pixelSize().height; };
    // Held weakly: the pointer doesn't keep the texture alive, so it expires if nothing else holds
    // on to the picture once the dialog has closed.
    const std::weak_ptr largest = std::ranges::max(texturesToDraw(drawingOf(dialog)), {}, area);

    game.tapWhenReady("Button_3");
    game.advance(0.4s);
    EXPECT_FALSE(game.shows<JackpotBetDialog>());
    EXPECT_TRUE(largest.expired()) << "its large pictures go with it";
    EXPECT_EQ(control.lineBet(), 1000);
    EXPECT_TRUE(game.shows("gou"));
    game.shot("jackpot-qualified");
}

TEST(JackpotBet, ALockStandsForTheFourthBetAndAnUnofferedBetBecomesTheLowest) {
    Table game{themeId::Long};
    // The first entry, 30, appears in the lock's text, and Button_5 takes the place of Button_4.
    enterWithJackpot(game, {30, 10, 77, 100'000, 200'000});
    const ThemeControl& control = game.ctl();
    game.await<JackpotBetDialog>();
    game.shot("jackpot-bets");
    EXPECT_FALSE(game.shows("Button_4"));
    EXPECT_EQ(game.text("Button_5"), "Unlock at level 30");
    EXPECT_FALSE(game.canTap("Button_5"));

    game.tapWhenReady("Button_2");
    game.advance(0.4s);
    // Button_2 stands for 77, which isn't among the unlocked bets, so the lowest one is set
    // instead.
    EXPECT_EQ(control.lineBet(), control.unlockBets.front());
    EXPECT_TRUE(game.shows("cha"));
    game.shot("jackpot-unqualified");
}

TEST(JackpotBet, AShortListOffersNothing) {
    Table game{themeId::Long};
    // Four entries are one short of the five that the dialog needs, and the machine is free to
    // spin at once.
    enterWithJackpot(game, {0, 10, 20, 50});
    EXPECT_TRUE(game.canTap("footer/spin"));
}

}  // namespace
}  // namespace valtoria
