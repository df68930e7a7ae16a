/*
 * Draws the leaderboard dialog: three versions of the tab strip, the board under them and the
 * loose pictures for its rows and captions. paintLeaderboard saves the loose pictures in
 * gift/leaderboard, but the layout goes one folder up, in gift. The strips share one place and
 * differ in which tab is raised, so just one is meant to be seen at a time.
 */
#include "art/screens/Tabs.h"

namespace art {
namespace {

constexpr Size kPanel{690, 372};

Picture strip(int raised, double firstEdge, double secondEdge) {
    // The raised tab's number is compared with 1, 2 and 3. The edges come from the caller because
    // the middle tab's borders shift from strip to strip, while the outer ends stay at 0 and 615.
    return tabStrip({{"💰", "COIN TYCOON", 0, firstEdge, raised == 1},
                     {"💎", "DIAMOND KING", firstEdge, secondEdge, raised == 2},
                     {"🏆", "BIGGEST WIN", secondEdge, 615, raised == 3}});
}

Picture board() {
    Picture panel = brush::panel(kPanel);
    panel.draw(brush::well({646, 44}), {345, 332});
    panel.draw(brush::well({508, 229}, color::kNight, 10), {272, 188.5});
    panel.draw(brush::text("YOUR RANK", style::caption(20)), {218, 42});
    panel.draw(brush::well({70, 32}), {322, 42});
    return panel;
}

Picture ownRow() {
    Picture row({496, 43});
    const Shape outline = shape::box(row.box().inset(1), 8);
    row.fill(outline, shaded(color::kBlue));
    brush::rim(row, outline, 1.5);
    return row;
}

}  // namespace

void paintLeaderboard(Studio& studio) {
    const Folder folder = studio.res("gift/leaderboard");
    const Image coins = folder.save("yourcoins.png", brush::text("YOUR COINS:", style::caption(22)));
    folder.save("yourdiamonds.png", brush::text("YOUR DIAMONDS:", style::caption(22)));
    folder.save("youwon.png", brush::text("YOU WON:", style::caption(22)));
    folder.save("fuxuankuang0.png", checkBox(26, false));
    folder.save("fuxuankuang1.png", checkBox(26, true));
    folder.save("Youtuo.png", ownRow());
    folder.save("baoshi.png", brush::diamond(30));

    const Node dialog = studio.res("gift").layout("leaderboard.csb").group("tuo1", kScreenCenter);
    const Point stripAt{-15, 166};
    // The coin strip starts visible and the other two hidden.
    dialog.sprite("coint", strip(1, 200, 425), stripAt);
    dialog.sprite("diamondking", strip(2, 185, 425), stripAt).hidden();
    dialog.sprite("biggest", strip(3, 195, 385), stripAt).hidden();
    dialog.sprite("", brush::panel(kPanel), {0, -25});
    const Node panel = dialog.sprite("leaderboard", board(), {0, -25});
    // Starts with the YOUR COINS picture, to match the coin tab, in spite of the node's name. The
    // anchor holds the left edge at 40, whatever the width of the caption.
    panel.sprite("yourdiamonds", coins, {40, 332}).anchor({0, 0.5});
    panel.light("", brush::rays(130), {604, 82});
    panel.sprite("", brush::pictogram("🏆", 84), {604, 82});
    dialog.button("cha", brush::closeButton(), {336, 152});
    dialog.play(motion::popIn(), 0, 25).play(motion::popOut(), 30, 40);
}

}  // namespace art
