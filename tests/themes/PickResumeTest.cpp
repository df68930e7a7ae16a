/*
 * Quits every pick game after each possible number of picks, enters again, and checks that its win
 * is collected once. For each machine with a bonus it goes through both answers to the resume
 * dialog. The login data, which tells how many picks are left, decides when a machine is done.
 */
#include <fmt/format.h>

#include "src/Controllers/login/LoginControl.h"
#include "src/Themes/init.h"
#include "src/UI/bonus/BonusResumeDialog.h"
#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

constexpr const char* kCollect = "collect_bonus_game_coins";

/// Plays a dealt game for at most so many picks, and tells whether none is left.
bool playPicks(Table& game, int picks) {
    const int id = game.theme().themeid;
    game.server.core().forceFeature("bonus");
    game.spin();
    game.until([&] {
        game.advance(0.5s);
        // Pages that lead up to the pick screen are tapped away one by one, and the tapping ends
        // as soon as that screen shows.
        if (game.robot.cover() && !game.shows<BonusScene>()) game.robot.tapSomething();
        return game.shows<BonusScene>();
    });
    const auto saved = [id] { return *LoginControl::getInstance().getBonus(id); };
    // With 0 picks the loop is skipped, which covers quitting before the first pick.
    for (int pick = 1; pick <= picks && saved().times > 0; ++pick) {
        game.frame();
        game.robot.tapSomething();
        game.advance(1.5s);
        // Each pick must be in the saved record before the next one, or a restart would lose it.
        EXPECT_EQ(std::ssize(saved().collectedItems), pick);
    }
    return saved().times == 0;
}

TEST(PickGames, QuitAfterAnyPickTheyAreResumedOrPaidExactlyOnce) {
    Table game{themeId::Long};
    for (const auto& [id, factory] : defaultRegistry()) {
        const auto features = game.server.core().features(id);
        if (std::ranges::count(features, "bonus") == 0) continue;
        game.enter(id);
        game.playToRest();
        for (const char* choice : {"play", "close"}) {
            bool wasLast = false;
            // A game of two picks is played with 0, 1 and 2 picks; the last of these leaves none
            // and ends the loop.
            for (int picks = 0; !wasLast; ++picks) {
                SCOPED_TRACE(fmt::format("machine {}, {} picks, then {}", id, picks, choice));
                game.server.forget();
                wasLast = playPicks(game, picks);
                // Read before the restart, so that the requests sent can be matched to the game
                // that was left.
                const Json gameId = *LoginControl::getInstance().getBonus(id)->bonus_game_id;

                game.restartAndEnter();
                game.advance(1s);
                if (game.shows<BonusResumeDialog>()) game.tapWhenReady(choice);
                game.playToRest();
                const auto isThisGame = [&](const Json& sent) { return sent["bonus_game_id"] == gameId; };
                EXPECT_EQ(std::ranges::count_if(game.server.sent(kCollect), isThisGame), 1);

                const Coins paid = game.coins();
                // Entering once more must not pay the same game again.
                game.enter();
                game.playToRest();
                EXPECT_EQ(game.coins(), paid);
            }
        }
    }
}

}  // namespace
}  // namespace valtoria
