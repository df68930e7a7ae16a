/*
 * Follows the free bonus in the lobby's footer through its countdown, early bird extra, collection
 * and the mega bonus that ends a cycle. States are either pushed from the test server or reached
 * by collecting, and the footer's control keeps them while scenes come and go. The game credits
 * coins before the server has confirmed them, so many tests compare the coins on display with the
 * server's ledger once things have settled.
 */
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/UI/common/RollingLabel.h"
#include "src/UI/lobby/MegaBonusDialog.h"
#include "src/UI/lobby/MegaBonusSubmitDialog.h"
#include "src/UI/store/StoreDialog.h"
#include "src/UI/store/TopOffDialog.h"
#include "tests/lobby/Lobby.h"

namespace valtoria {
namespace {

LobbyFooterControl& footer() {
    return LobbyFooterControl::getInstance();
}

// The state arrives as if the server had answered a collect, and two frames let it reach the
// footer.
void pushState(Lobby& game, Json state) {
    game.server.push("collect_special_bonus", std::move(state));
    game.advance(2_frames);
}

Coins shownAmount(const Lobby& game) {
    return game.get<RollingLabel>("middlePanel/coins").number();
}

int litBars(const Lobby& game) {
    int lit = 0;
    for (int bar = 1; bar <= 5; ++bar) lit += game.shows("middlePanel/bar_" + std::to_string(bar));
    return lit;
}

/// Collects regular bonuses until the mega bonus is ready.
void reachMega(Lobby& game) {
    // Four collections fill the bars one by one, and the wait after the fourth ends in the mega
    // bonus. The coins must match the ledger after every one of them.
    for (int bonus = 0; bonus < 4; ++bonus) {
        game.tapWhenReady("middlePanel");
        game.advance(4s);
        game.settle();
        EXPECT_EQ(game.coins(), game.ledger());
        EXPECT_EQ(litBars(game), bonus + 1);
        // Skips the remaining countdown plus 0, 20, 40 and then 60 seconds, so the later bonuses
        // become ready at different distances from the end of the countdown.
        game.skipTime(footer().getSpecialBonusNextTime() + 20s * bonus);
    }
    game.await("collect_mega");
}

void pickAndAwaitResult(Lobby& game) {
    game.tapWhenReady("box2/liwuhe");
    game.await<MegaBonusSubmitDialog>();
    game.advance(1s);
}

TEST(FreeBonus, CountsDownWithItsBarsAndTheMegaTimeFirst) {
    Lobby game;
    game.arrive();
    // The expected bars equal (count + 4) % 5: a count of 4 lights three, 6 starts over at none
    // and 0 lights four.
    for (const auto& [count, bars] : {std::pair{1, 0}, {4, 3}, {5, 4}, {6, 0}, {0, 4}}) {
        pushState(game,
                  {{"special_base_bonus", 500}, {"special_bonus_count", count}, {"special_bonus_next_time", 3909}});
        EXPECT_EQ(litBars(game), bars) << count;
    }
    // 3909 seconds are one hour, five minutes and nine seconds.
    EXPECT_EQ(game.text("middlePanel/time"), "01:05:09");
    game.shot("footer-waiting");
    EXPECT_FALSE(game.canTap("middlePanel") || game.shows("middlePanel/coins"));

    // The regular countdown has 99 seconds left, but the mega countdown of 2 takes precedence, so
    // three seconds later the mega bonus can be collected.
    pushState(game, {{"special_base_bonus", 500},
                     {"special_bonus_next_time", 99},
                     {"special_mega_bonus_next_time", 2},
                     {"special_mega_multiple", 6}});
    EXPECT_TRUE(game.shows("megacoins"));
    game.shot("footer-mega-waiting");
    game.advance(3s);
    EXPECT_TRUE(game.shows("collect_mega") && game.shows("MegaBonusAnimation"));
}

TEST(FreeBonus, TheEarlyBirdMeltsAwayAndWhatIsShownIsPaid) {
    Lobby game;
    game.arrive();
    const Json state{{"special_base_bonus", 500}, {"special_early_bird_bonus", 300}, {"early_bird_bonus_offset", 0}};
    pushState(game, state);
    EXPECT_EQ(shownAmount(game), 800);
    Node& amount = game.get("middlePanel/coins");
    const Node& sign = *amount.child("$");
    // Finds the vertical extent of the sign by hit tests 0.1 to either side of its edges, which
    // lie 9 above and 14 below the label's origin.
    for (const auto& [above, shown] : {std::pair{8.9F, true}, {9.1F, false}, {-13.9F, true}, {-14.1F, false}}) {
        EXPECT_EQ(sign.hits(amount.toWorld({sign.position().x, above})), shown) << above;
    }
    game.shot("footer-amount");
    // About half of the 300 extra is gone after 151 seconds, leaving 500 + 150. After 301 seconds
    // only the base is left.
    game.advance(151s);
    EXPECT_EQ(shownAmount(game), 650);
    game.advance(150s);
    EXPECT_EQ(shownAmount(game), 500);

    // Pushing the same state again starts the early bird afresh.
    pushState(game, state);
    game.advance(181s);
    const Coins before = game.coins();
    // With the server silent, the coins that follow can only be the game's own credit.
    game.server.ignore("collect_special_bonus");
    game.tap("middlePanel");
    // The request names the extra that was on display, 120 after 181 seconds, and the credit is
    // 500 + 120.
    EXPECT_EQ(game.lastSent("collect_special_bonus")["special_early_bird_bonus"], 120);
    EXPECT_EQ(game.coins(), before + 620);
    game.advance(5s);
    EXPECT_FALSE(game.canTap("middlePanel") || game.shows("JumpingCoins"));
}

TEST(FreeBonus, TheEarlyBirdIsRoundedAndNeedsAWindow) {
    Lobby game;
    game.arrive();
    // The extra is shown in tens: 127 adds 130, 126 adds 120 and 6 adds nothing. In the last case
    // the offset of 300 seconds has used up the whole window.
    for (const auto& [bonus, offset, shown] : {std::tuple{127, 0, 630}, {126, 0, 620}, {6, 0, 500}, {300, 300, 500}}) {
        footer().onFreeBonusState({.special_base_bonus = 500,
                                   .special_early_bird_bonus = bonus,
                                   .early_bird_bonus_offset = std::chrono::seconds{offset}});
        EXPECT_EQ(shownAmount(game), shown) << bonus;
    }
}

TEST(FreeBonus, ACountdownThatEndsUnseenBackdatesTheEarlyBird) {
    Lobby game;
    game.arrive();
    pushState(game, {{"special_base_bonus", 500},
                     {"special_bonus_next_time", 30},
                     {"special_early_bird_bonus", 300},
                     {"early_bird_bonus_offset", 0}});
    // An empty scene replaces the lobby, so the countdown runs out with no footer on screen to see
    // it.
    create<Scene>()->run();
    game.advance(120s);
    // 30 seconds minus the 120 that passed. The negative rest tells how long the bonus has been
    // ready, and the early bird is reduced by it: 300 - 90 + 500 = 710.
    EXPECT_EQ(footer().getSpecialBonusNextTime(), -90s);
    LobbyControl::getInstance().initScene("PlayScene");
    game.advance(0.5s);
    EXPECT_EQ(shownAmount(game), 710);
}

TEST(FreeBonus, APlayerWithExperienceIsOfferedATopOffOnceTheCoinsHaveLanded) {
    Lobby game({.level = 5});
    game.arrive();
    game.tap("middlePanel");
    game.advance(1s);
    // The coins are still flying after one second, and the offer has to wait for them.
    EXPECT_FALSE(game.shows<OfferDialog>());
    game.await<TopOffDialog>({}, 4s);
}

TEST(FreeBonus, IsTakenAnewAfterAReconnection) {
    Lobby game;
    game.arrive();
    game.server.cut();
    game.advance(1s);
    // Changes the player on the server while the game is cut off, so a bonus kept from before the
    // cut would no longer agree with the ledger.
    game.server.core().setUp({.level = 9});
    const auto before = game.find<LobbyScene>();
    game.server.restore();
    // Reconnecting builds a new lobby; the handle to the old one turns empty when that has
    // happened.
    game.until([&] { return !before; });
    game.settle();
    game.tap("middlePanel");
    game.advance(1s);
    EXPECT_EQ(game.coins(), game.ledger());
}

TEST(FreeBonus, ACollectLostWithTheConnectionIsOfferedAgainAndPaidOnce) {
    Lobby game;
    game.arrive();
    const Coins before = game.coins();
    game.server.cut();
    game.tap("middlePanel");
    // The credit appears at once, even though the request cannot reach the server.
    EXPECT_GT(game.coins(), before);
    game.advance(3s);
    game.server.restore();
    game.advance(20s);
    game.settle();
    // The server never booked the collect, so the reconnection takes the credit back and the same
    // bonus can be collected again.
    EXPECT_EQ(game.coins(), before);
    EXPECT_EQ(game.ledger(), before);

    game.tapWhenReady("middlePanel");
    game.advance(5s);
    EXPECT_GT(game.coins(), before);
    EXPECT_EQ(game.coins(), game.ledger());
}

TEST(FreeBonus, TheGiftBadgeOutlivesTheBar) {
    Lobby game;
    game.arrive();
    footer().showGiftNumber(3);
    footer().showGiftNumber(5);
    // Builds a new lobby with a new bar. The number must survive this, and it is the last one
    // given, not the sum of both.
    LobbyControl::getInstance().initScene("PlayScene");
    game.advance(1s);
    game.shot("footer-gifts");
    EXPECT_EQ(game.text("gifts/number"), "5");
    footer().showGiftNumber(0);
    EXPECT_FALSE(game.shows("gifts/number"));
}

TEST(FreeBonus, AVideoIsOfferedDuringTheCountdownOnly) {
    Lobby game;
    game.arrive();
    game.advance(5s);
    EXPECT_FALSE(game.shows("middlePanel/video"));
    game.tap("middlePanel");
    game.await("middlePanel/video");
    game.advance(4s);
    game.shot("footer-video");
    game.tap("middlePanel/video");
    EXPECT_FALSE(game.shows("middlePanel/video"));
    game.await("sheet");
}

TEST(LobbyFooter, TheReducedEditionHasTheStoreInPlaceOfTournaments) {
    // In this edition the button keeps its node name but opens the store.
    Lobby game({.package = std::string(Config::kReducedPackage)});
    game.arrive();
    game.tap("tournaments");
    game.await<StoreDialog>({}, 1s);
}

TEST(MegaBonus, EndsTheCycleAndPaysWhatTheServerDoes) {
    Lobby game({.level = 20});
    game.server.core().setUp({.vipLevel = 3});
    game.arrive();
    reachMega(game);
    game.advance(1.1s);
    game.shot("footer-mega");
    // Read before the pick, as the box that gets opened must show exactly this multiplier,
    // whichever box it is.
    const int multiple = game.server.lastReceived("collect_special_bonus")["special_mega_multiple"];
    game.tap("middlePanel");
    game.advance(2s);
    game.shot("mega-pick");
    EXPECT_FALSE(game.audio.isPlaying("game0"));

    game.tap("box2/liwuhe");
    game.advance(3s);
    game.shot("mega-revealed");
    EXPECT_EQ(game.get<Sprite>("box2/6").picture(), "megabonus/" + std::to_string(multiple) + ".png");
    EXPECT_TRUE(game.showsPicture("/3.png") && game.showsPicture("/6.png") && game.showsPicture("/10.png"));
    game.advance(2s);
    game.shot("mega-result");
    EXPECT_EQ(game.text("tuo/vipMutiple"), "5");

    game.tap("tuo/collect");
    // Both buttons lock with the first tap, so the bonus can be neither collected twice nor bought
    // after collecting.
    EXPECT_FALSE(game.canTap("tuo/collect") || game.canTap("tuo/buy"));
    game.advance(1.5s);
    game.shot("mega-coins");
    game.advance(2.5s);
    EXPECT_EQ(game.coins(), game.ledger());
    EXPECT_TRUE(game.shows("freecoins") && game.audio.isPlaying("game0"));
    // A paid mega bonus ends the cycle, and the bars start again from none.
    EXPECT_EQ(litBars(game), 0);
}

TEST(MegaBonus, ABoughtOneSurvivesAQuitAndIsPaidOnce) {
    Lobby game;
    game.arrive();
    reachMega(game);
    game.tap("middlePanel");
    pickAndAwaitResult(game);
    game.tap("tuo/buy");
    game.tapWhenReady("sheet/confirm");
    game.await<MegaBonusDialog>();
    // Taken after the purchase, so a later gain in the ledger comes from the bought bonus.
    const Coins before = game.ledger();

    game.restart();
    game.arrive();
    // The restart has already brought the dialog back; asking for dialogs again must not stack a
    // second one.
    LobbyControl::getInstance().showDialog();
    EXPECT_EQ(game.all<MegaBonusDialog>().size(), 1U);
    pickAndAwaitResult(game);
    game.shot("mega-extra");
    EXPECT_FALSE(game.shows("tuo/buy"));
    game.tap("tuo/collect");
    game.advance(4s);
    EXPECT_EQ(game.lastSent("collect_extra_mega_bonus"), Json::object()) << "an empty table, not no data";
    EXPECT_GT(game.ledger(), before);
    EXPECT_EQ(game.coins(), game.ledger());

    // Once paid, the bought bonus must be gone from the next session too.
    game.restart();
    game.arrive();
    EXPECT_FALSE(game.shows<MegaBonusDialog>());
}

TEST(MegaBonus, APickSettlesTheBonusThatItWasOpenedFor) {
    Lobby game;
    game.arrive();
    pushState(game, {{"special_base_bonus", 100}, {"special_mega_multiple", 2}});
    // A bought bonus is waiting as well, with quite different numbers. The pick must still settle
    // the regular one, 100 x 2 = 200, and leave this one untouched.
    footer().extraMegaBonusData = {.specialBonus = 7000, .multiple = 10, .isExtra = true};
    game.tap("middlePanel");
    game.tapWhenReady("box1/liwuhe");
    game.advance(3s);
    EXPECT_EQ(game.text("box1/6"), "x2") << "a multiplier without a picture is written out";
    game.await<MegaBonusSubmitDialog>();
    EXPECT_EQ(game.text("tuo/total"), "$200");
    EXPECT_TRUE(footer().extraMegaBonusData);
}

}  // namespace
}  // namespace valtoria
