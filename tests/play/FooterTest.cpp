/*
 * Plays a whole machine through the Table fixture and checks the bar below the reels and the
 * paytable that opens from it. Most checks reach a node by its name, such as footer/win, and read
 * its text, its picture or whether it can be tapped; some steps call the Footer directly instead
 * of tapping. Time moves when game.advance is called or a gesture takes a frame, so a counting
 * label can be caught halfway and again at its end.
 */
#include <gtest/gtest.h>

#include "src/Controllers/play/ThemeControl.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/PaytableView.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

TEST(Footer, AWinCountsOnFromItsBaseUntilTheNextWrite) {
    Table game{themeId::Long};
    Footer& footer = game.get<Footer>();
    EXPECT_EQ(game.text("footer/win"), "$0");
    footer.setWinCoins(0, 900);
    EXPECT_EQ(game.text("footer/win"), "$900");

    // The count runs from the base of 900 to 900 + 62,500 = 63,400. The look after 0.1 s proves
    // that it counts rather than jumps.
    footer.setWinCoins(62'500, 900);
    game.advance(0.1s);
    EXPECT_NE(game.text("footer/win"), "$63,400");
    game.advance(4s);
    EXPECT_EQ(game.text("footer/win"), "$63,400");
    game.shot("footer");

    // A count is under way when the plain write arrives. Had that write left it running, the label
    // would show an amount again one second later.
    footer.setWinCoins(62'500);
    game.advance(0.1s);
    footer.setWinCoins();
    game.advance(1s);
    EXPECT_EQ(game.text("footer/win"), "$0");
}

TEST(Footer, TheStakeButtonsStepAndTheDisplaysFollow) {
    Table game{themeId::Long};
    const ThemeControl& control = game.ctl();
    const Coins formerBet = control.lineBet();
    game.audio.clear();
    game.tap("footer/lines");
    game.tap("footer/bet");
    EXPECT_EQ(game.audio.count("game2"), 2);
    EXPECT_EQ(game.text("lineCount"), "1");
    EXPECT_NE(control.lineBet(), formerBet);
    // With one line staked, the total bet equals the line bet.
    EXPECT_EQ(game.text("totalBet"), "$" + FONTS::format(control.lineBet()));

    // 2,500 on 30 lines makes 75,000, and both amounts are shortened to thousands.
    control.footer->setBetInfo(2500, 30);
    EXPECT_EQ(game.text("lineBet"), "$2.5K");
    EXPECT_EQ(game.text("totalBet"), "$75K");
}

TEST(Footer, ButtonsFollowTheStateOfPlay) {
    Table game{themeId::Long};
    Footer& footer = game.get<Footer>();
    // The trace puts the picture's name into a failure message, since the same four checks run for
    // several states.
    const auto expect = [&](std::string_view look, bool spin, bool stakes) {
        SCOPED_TRACE(look);
        EXPECT_TRUE(game.showsPicture(look));
        EXPECT_EQ(game.canTap("footer/spin"), spin);
        EXPECT_EQ(game.canTap("footer/lines"), stakes);
        EXPECT_EQ(game.canTap("footer/bet"), stakes);
    };
    footer.enableBtns(false, true);
    expect("/spin_disable.png", false, false);
    footer.enableBtns(true, true);
    expect("/spin.png", true, false);
    footer.enableBtns(false);
    footer.setStopBtn();
    expect("/stop.png", true, false);
    game.shot("footer-stop");
    footer.enableAuto(true);
    footer.enableBtns(false, false, true);
    expect("/autospin.png", true, false);
    game.shot("footer-auto");
    footer.enableAuto(false);
    // Leaving auto play is enough to bring the stake buttons back, with no further enableBtns
    // call.
    expect("/spin.png", true, true);
}

TEST(Paytable, TurnsThreePagesAndStartsAtTheFirstEachTime) {
    Table game{themeId::Long};
    // At either end of the pages the arrow gives way to a second node, left2 or right2, and can't
    // be tapped.
    const auto expectPage = [&](int page) {
        for (int each = 1; each <= 3; ++each) {
            EXPECT_EQ(game.showsPicture("theme10/paytable/0" + std::to_string(each) + ".png"), each == page);
        }
        EXPECT_EQ(game.canTap("tuo/left"), page > 1);
        EXPECT_EQ(game.shows("tuo/left2"), page == 1);
        EXPECT_EQ(game.canTap("tuo/right"), page < 3);
        EXPECT_EQ(game.shows("tuo/right2"), page == 3);
    };
    game.tap("footer/paytable");
    game.advance(0.5s);
    expectPage(1);
    game.shot("paytable");
    for (const int page : {2, 3}) {
        game.tap("tuo/right");
        expectPage(page);
    }
    game.tap("tuo/left");
    expectPage(2);
    game.tap("backtogame");
    game.advance(0.1s);
    // This second way of closing comes 0.1 s after the tap on backtogame, and the view must still
    // end up gone.
    game.get<PaytableView>().hide();
    game.advance(0.1s);
    EXPECT_FALSE(game.shows<PaytableView>());

    game.tap("footer/paytable");
    game.advance(0.5s);
    expectPage(1);
    game.back();
    game.advance(0.5s);
    EXPECT_FALSE(game.shows<PaytableView>());
    EXPECT_TRUE(game.shows<Footer>()) << "the back key closed only the paytable";
}

}  // namespace
}  // namespace valtoria
