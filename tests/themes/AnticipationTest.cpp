/*
 * Checks on which reels each machine shows the anticipation effect after the first special symbols
 * have landed. A table of boards is played one machine at a time, and the reels are read back from
 * the effect's nodes in the scene.
 */
#include <fmt/format.h>

#include "tests/themes/PickGame.h"

namespace valtoria {
namespace {

// One board and the reels expected to anticipate on it; cells not listed stay blank.
struct Promise {
    int theme;
    std::vector<std::pair<CellRef, Symbol>> cells;
    /// Those that spin on, from the left.
    std::vector<int> reels;
};

std::vector<int> anticipatedReels(Table& game) {
    std::vector<int> reels;
    // A node starts at the left edge of its reel, so x = 3 * cellw gives reel 4.
    for (const auto& back : game.all("speedup")) {
        reels.push_back(static_cast<int>(back->position().x / game.theme().cellw) + 1);
    }
    // Sorted, so the comparison with a left-to-right list does not depend on the order of the
    // nodes.
    std::ranges::sort(reels);
    return reels;
}

TEST(BonusMachines, EachAnticipatesOnlyTheReelsOfItsOwnRule) {
    const Promise cases[] = {
        {themeId::Dragon, {{{1, 1}, kScatter}, {{2, 3}, kScatter}}, {3, 4, 5}},
        {themeId::Magic, {{{1, 2}, kBonus}, {{3, 2}, kBonus}}, {4, 5}},
        {themeId::Greece, {{{2, 2}, kBonus}, {{3, 2}, kBonus}}, {4}},
        {themeId::Greece, {{{2, 1}, kScatter}, {{3, 3}, kBonus}}, {}},
        {themeId::Oz, {{{2, 1}, kScatter}, {{3, 1}, kScatter}}, {4}},
        {themeId::Troy, {{{1, 2}, kScatter}, {{2, 2}, kScatter}}, {3, 4, 5}},
        {themeId::Ninja, {{{1, 2}, kScatter}, {{2, 2}, kScatter}}, {3}},
        {themeId::Haunted, {{{1, 2}, kScatter}, {{3, 1}, kScatter}}, {5}},
        {themeId::Haunted, {{{1, 2}, kScatter}, {{5, 1}, kScatter}}, {}},
        {themeId::Haunted, {{{3, 2}, kScatter}, {{5, 1}, kScatter}}, {}},
    };
    for (const auto& [theme, cells, reels] : cases) {
        SCOPED_TRACE(fmt::format("machine {}", theme));
        Table game{theme};
        Board board = game.blank();
        for (const auto& [cell, key] : cells) board.set(cell.reel, cell.row, key);
        game.queue(board);
        game.spinToLanding();
        EXPECT_EQ(anticipatedReels(game), reels);
        game.playToRest();
    }
}

TEST(BonusMachines, TroyAnticipatesNothingInFreeSpins) {
    Table game{themeId::Troy};
    const Board two = game.blankWith({{{1, 2}, kScatter}, {{2, 2}, kScatter}});
    // The same two scatters make reels 3, 4 and 5 anticipate in a paid spin.
    winFreeSpins(game, {{two, Json::object()}, {game.blank(), Json::object()}});
    game.awaitLanding();
    EXPECT_TRUE(anticipatedReels(game).empty());
    game.playToRest();
}

}  // namespace
}  // namespace valtoria
