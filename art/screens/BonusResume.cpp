/*
 * Paints the dialog for a saved bonus, which pops in over frames 0 to 15 and out over 30 to 40,
 * with the play button and its hint in a group of their own.
 */
#include "art/kit/Kit.h"

namespace art {

void paintBonusResume(Studio& studio) {
    const Node root = studio.res("tournaments/nimbodialog").layout("bonusDialog.csb");
    const Node dialog = root.group("beituo", kScreenCenter + Point{0, -10});
    dialog.sprite("", brush::panel({500, 310}));
    dialog.sprite("", brush::ribbon({340, 64}, "Bonus Saved"), {0, 152});
    dialog.button("close", brush::closeButton(), {240, 146});
    dialog.light("", brush::rays(150), {0, 76});
    dialog.sprite("", brush::pictogram("🎁", 68), {0, 78});

    // The game writes two lines of text here.
    const Node saved = dialog.group("saved", {0, -22});
    // Its top edge is at y -29, which leaves the group free from there up to 66, where the
    // pictogram ends.
    saved.button("play", brush::button({190, 54}, "PLAY"), {0, -56});
    saved.sprite("", brush::text("or close this to take its coins now", style::body(16, color::kLilac)), {0, -102});
    dialog.play(motion::popIn(), 0, 15).play(motion::popOut(), 30, 40);
}

}  // namespace art
