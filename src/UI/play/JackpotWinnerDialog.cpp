/*
 * Reads a jackpot win from a reply and shows its theme, winner and amount on a banner that closes
 * itself after two seconds.
 */
#include "src/UI/play/JackpotWinnerDialog.h"

#include "engine/scene/Sprite.h"
#include "src/config/Economy.h"

namespace valtoria {

void read(const Field& field, JackpotWinInfo& info) {
    field["theme_id"].into(info.theme_id);
    // A negative number can't name a theme, so the reply is rejected; a missing name merely leaves
    // the line empty.
    if (info.theme_id < 0) field["theme_id"].reject("a theme");
    info.user_name = field["user_name"].valueOr<std::string>("");
    field["jackpot_coins"].into(info.jackpot_coins);
}

void JackpotWinnerDialog::ctor(const JackpotWinInfo& info) {
    CCSNode::ctor("jackpot/winner/winner.csb");
    const auto panel = node->child("tuo");
    panel->add(create<Sprite>(kovi::getThemeIconByID(info.theme_id).path), {32, panel->size().height / 2 - 4})
        ->setScale(0.24f);
    addLabel("tuo", 15, info.user_name, {0, -1}, 20);
    addLabel("tuo", 26, FONTS::commas(info.jackpot_coins), {0, -21});
}

void JackpotWinnerDialog::show() {
    addToScene(100);
    runTimeLine({0, 35});
    after(2s, [this] { hide(); });
}

void JackpotWinnerDialog::hide() {
    // The timer in show and an outside caller may both get here; only the first one closes the
    // banner.
    if (!beginHiding()) return;
    node->stopAllActions();
    runTimeLine({50, 80});
    after(16_frames, [this] { removeFromParent(); });
}

}  // namespace valtoria
