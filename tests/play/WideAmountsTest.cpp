// The widest amounts that a player meets are drawn at their fonts' own sizes, and stay on their art.

#include <gtest/gtest.h>

#include "src/Common/NumberFont.h"
#include "src/Controllers/play/JackpotControl.h"
#include "src/Model/Tournament.h"
#include "src/UI/friends/LeaderboardDialog.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/Header.h"
#include "src/UI/play/JackpotBetDialog.h"
#include "src/UI/play/JackpotWinnerDialog.h"
#include "src/UI/tournament/TourPanel.h"
#include "tests/lobby/Lobby.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

/// A win of ten digits; the dearest spin is 50 lines at a line bet of 50,000.
constexpr Coins kWidestWin = 9'999'999'999;
constexpr Coins kWidestJackpot = 9'999'999'999;
/// The widest short forms of a line bet and of a total bet.
constexpr Coins kWidestLineBet = 7'500;
// With the line bet above, 49 lines make 7,500 * 49 = 367,500, which keeps its half thousand; 50
// lines would make the round 375,000.
constexpr int kWidestLines = 49;
/// Near the end of level 999.
constexpr Coins kWidestExperience = 19'999'999'999'999;
// Twenty characters with the space. It is sent as the winner's name and is also the text by which
// the banner's label is found.
const std::string kLongName = "Alexandra Montgomery";
constexpr Coins kWidestLeaderboardScore = 99'999'999'999;
/// The practice server's dearest tournament, with its prizes shared out as its ladder does.
constexpr Coins kWidestPool = 202'500'000;
constexpr int kWidestStars = 9'999;
constexpr int kWidestRank = 888;

// One row of a check: a name for the failure message, the label as the game laid it out, and the
// font and size it should have been drawn with. A row without a size expects the default one.
struct Expected {
    std::string_view what;
    Handle<Label> label;
    int font;
    float size = FONTS::dsize;
};

/// Drawn no smaller than a new label of its font draws the same text.
void expectWhole(const Expected& expected) {
    // The rows are checked in loops through this one function, so the trace is what tells which
    // label failed.
    SCOPED_TRACE(expected.what);
    // Ends this call only, so a label that was not found fails its own row and the rows after it
    // are still measured.
    ASSERT_TRUE(expected.label);
    // The reference takes its text from the label itself. The comparison is therefore about scale
    // alone, and a label that was shrunk to fit differs from it.
    const Size natural = FONTS::create(expected.font, expected.label->string(), expected.size)->size();
    EXPECT_EQ(expected.label->size(), natural) << expected.label->string();
}

/// The first label below `node` whose text holds `text`.
Handle<Label> labelOn(Node& node, std::string_view text) {
    // The node itself is tried before its children, and each child's subtree before the next
    // child, so the search text must be one that no earlier label holds.
    if (const auto label = dynamic_cast<Label*>(&node); label && label->string().find(text) != std::string::npos) {
        return label;
    }
    for (const auto& child : node.children()) {
        if (const auto found = labelOn(*child, text)) return found;
    }
    // An empty handle, which expectWhole reports as a failure.
    return {};
}

TEST(WideAmounts, ThePlayScreenDrawsThemWhole) {
    Table game{themeId::Long};
    game.server.core().setUp({.level = 999, .experience = kWidestExperience});
    // Patched before the restart, because the bets come with the reply to entering the machine.
    game.server.patch("enter_theme", {{"jackpot_bet", {0, 10, 50, 50'000, 50'000}}});
    game.restartAndEnter();
    game.advance(0.5s);
    const auto dialog = &game.await<JackpotBetDialog>();
    JackpotControl::getInstance().setCoins(themeId::Long, kWidestJackpot, 0);
    game.advance(0.5s);
    game.shot("wide-jackpot-bets");
    // These labels belong to the bet dialog, so they are found and measured before its button is
    // tapped.
    const Expected inDialog[]{
        {"the dialog's jackpot", labelOn(*dialog, "9,999"), 26},
        {"the qualifying bet", labelOn(*dialog, "A qualifying"), 15, 18},
        {"a bet", labelOn(*dialog, "PLAY 50,000"), 14, 16},
    };
    for (const Expected& expected : inDialog) expectWhole(expected);
    game.tapWhenReady("Button_1");
    game.advance(1s);

    Theme& theme = game.theme();
    theme.showJackpotTip(false);
    Footer& footer = *game.ctl().footer;
    footer.setBetInfo(kWidestLineBet, kWidestLines);
    footer.setWinCoins(0, kWidestWin);
    game.server.push("jackpot_win_info",
                     {{"theme_id", themeId::Long}, {"user_name", kLongName}, {"jackpot_coins", kWidestJackpot}});
    game.await<JackpotWinnerDialog>();
    // Set again after the push, so that the amount measured does not depend on what the win or the
    // time since did to the counter.
    JackpotControl::getInstance().setCoins(themeId::Long, kWidestJackpot, 0);
    game.advance(0.5s);
    game.shot("wide-play");

    const auto banner = &game.get<JackpotWinnerDialog>();
    // Labels with a known path are found by it, the others by a piece of their text: "9,999" is
    // enough to find 9,999,999,999. The box holds both a bet and a jackpot, so the jackpot is
    // looked for below its own child.
    const Expected onScreen[]{
        {"line bet", game.find<Label>("footer/lineBet"), 3},
        {"total bet", game.find<Label>("footer/totalBet"), 4},
        {"win", game.find<Label>("footer/win"), 5},
        {"level", game.find<Label>("level"), 1},
        {"experience", game.get<NumberFont>("experience").font, 2},
        {"the box's qualifying bet", labelOn(*theme.jackpot, "50,000"), 6},
        {"the box's jackpot", labelOn(*theme.jackpot->child("tuo"), "9,999"), 26},
        {"the winner", labelOn(*banner, kLongName), 15, 20},
        {"the banner's jackpot", labelOn(*banner, "9,999"), 26},
    };
    for (const Expected& expected : onScreen) expectWhole(expected);
}

TEST(WideAmounts, TheLobbyTheLeaderboardAndTheTournamentPanelDrawThemWhole) {
    Lobby game;
    // Must come before the board is asked for. It overwrites the second entry of the first
    // player's row in every period, so the wide score is there whichever period is shown.
    game.server.edit("get_lb_coin", [](Json& board) {
        for (auto& [period, ranking] : board.items()) ranking["players"][0][1] = kWidestLeaderboardScore;
    });
    game.arrive();
    for (const int machine : {themeId::Buffalo2, themeId::Egypt})
        JackpotControl::getInstance().setCoins(machine, kWidestJackpot, 0);
    game.advance(0.5s);
    game.shot("wide-lobby");
    expectWhole({"a tile's jackpot", game.find<Label>("jackpot"), 26});

    game.tapWhenReady("background/leaderboard");
    game.advance(1s);
    game.shot("wide-leaderboard");
    // The text 99,999,999,999 holds "999,999", and the search stays within the first place's row.
    expectWhole({"a score", labelOn(game.get("place1"), "999,999"), 2});
    game.back();
    game.advance(0.5s);

    // The panel is put straight onto the running scene and fed by hand, so no tournament has to be
    // played for it.
    const auto panel = kovi::scene()->add(create<TourPanel>(), {0, 75});
    TournamentStatus status{.tournament_coins_pool = kWidestPool};
    // Shares of the pool in thousandths, first place first: 200 gives 40,500,000 and 1 gives
    // 202,500. The product is taken before the division and reaches 40,500,000,000, so it needs
    // the width of Coins.
    for (const int thousandths : {200, 120, 80, 50, 30, 12, 5, 3, 1}) {
        status.tournament_prize.push_back(kWidestPool * thousandths / 1000);
    }
    // The id "1" is what the lookups of "user1" below rely on.
    status.tournament_users = {{.user_id = "1", .tournament_stars = kWidestStars, .tournament_rank = kWidestRank}};
    panel->setData(status);
    panel->switchClicked();
    panel->switchMore();
    game.advance(1s);
    game.shot("wide-tournament-panel");
    const Expected onPanel[]{
        {"the pool", game.find<Label>("pool"), 18},
        {"the stars", game.find<Label>("user1/stars"), 12, 16},
        {"the place", game.find<Label>("user1/rank"), 2},
        {"the first prize", game.find<Label>("ladder/#1"), 12, 14},
        {"the last prize", game.find<Label>("ladder/#71-100"), 12, 14},
    };
    for (const Expected& expected : onPanel) expectWhole(expected);
}

}  // namespace
}  // namespace valtoria
