/*
 * Shows the starting coins to a new player and, once dismissed, starts the lobby music and brings
 * up the instruction if it may be shown.
 */
#include "src/UI/lobby/WelComeDialog.h"

#include "src/Common/Music.h"
#include "src/Common/NumberFont.h"
#include "src/UI/lobby/Instruction.h"
#include "src/config/Economy.h"

namespace valtoria {

void WelComeDialog::ctor() {
    setName("welcome");
    CCSNode::ctor("welcome/welcome.csb");
    node->child("1/coins")->add(create<NumberFont>(5, NEW_USER_DEFAULT_COINS, true))->font->setScale(0.9F);
}

void WelComeDialog::loadControls() {
    addTouchEvent("1/play", [this] { hide(); });
}

void WelComeDialog::show() {
    addToScene();
}

void WelComeDialog::hide() {
    // Further calls stop here, so the music and the instruction are not started twice.
    if (!beginHiding()) return;
    CCSNode::hide();
    kovi::playMusic("game0");
    if (Instruction::canShow()) create<Instruction>(Instruction::kAtBonusCollect)->show();
}

}  // namespace valtoria
