/*
 * Puts the question up behind a mask and brings the play button, the close button and the back key
 * to one method, which closes the dialog before it passes the answer on.
 */
#include "src/UI/bonus/BonusResumeDialog.h"

#include "engine/widgets/Button.h"
#include "src/Controllers/bonus/BonusResume.h"

namespace valtoria {

void BonusResumeDialog::ctor(BonusResume& control) {
    ctl_ = &control;
    CCSNode::ctor("tournaments/nimbodialog/bonusDialog.csb");
}

void BonusResumeDialog::show() {
    showMask(runTimeLine({0, 15}));
    addToScene();
    addLabel("beituo/saved", 12, "Your bonus ended unexpectedly,", {0, 36}, 26);
    addLabel("beituo/saved", 12, "tap PLAY to continue", {0, 0}, 26);
    addTouchEvent("beituo/close", [this] { choose(false); });
    addTouchEvent("beituo/saved/play", [this] { choose(true); });
    onBackKey([this] { choose(false); });
}

void BonusResumeDialog::choose(bool playOn) {
    // The controller's handle is copied into the step, because `then` runs after the dialog's
    // removal.
    close({.frames = {30, 40}, .then = [control = ctl_, playOn] {
               if (control) control->onResumeDialogClick(playOn);
           }});
}

}  // namespace valtoria
