/*
 * Drives the quit prompt through four states: idle, opening, open and closing. The back key comes
 * in through onBackSpace, which acts only in the two resting states, idle and open, so a press
 * during either animation is dropped.
 */
#include "src/UI/common/ExitDialog.h"

#include "src/App.h"
#include "src/Controllers/login/LoginControl.h"

namespace valtoria {
namespace {

constexpr FrameRange kOpening{0, 20};
constexpr FrameRange kClosing{25, 40};
constexpr int kAboveAllDialogs = 100;

struct CurrentPrompt {
    Handle<ExitDialog> dialog;
};

}  // namespace

ExitDialog& ExitDialog::getInstance() {
    auto& dialog = app().instance<CurrentPrompt>().dialog;
    if (!dialog) dialog = create<ExitDialog>();
    return *dialog;
}

void ExitDialog::ctor() {
    CCSNode::ctor("exit/exit.csb");
}

void ExitDialog::loadControls() {
    // A tap on yes while the prompt is already closing is ignored, so no cannot be followed by a
    // quit.
    addTouchEvent("tuo/yes", [this] {
        if (!isHiding()) LoginControl::getInstance().exitGame();
    });
    addTouchEvent("tuo/no", [this] { hide(); });
}

void ExitDialog::onBackSpace() {
    if (status_ == Status::idle) {
        show();
    } else if (status_ == Status::open) {
        hide();
    }
}

void ExitDialog::show() {
    status_ = Status::opening;
    addToScene(kAboveAllDialogs);
    // The test matters when the player taps no before the opening has finished: the status is then
    // closing, and this late callback must not set it back to open.
    after(runTimeLine(kOpening), [this] {
        if (status_ == Status::opening) status_ = Status::open;
    });
}

void ExitDialog::hide() {
    status_ = Status::closing;
    close({.frames = kClosing});
}

}  // namespace valtoria
