#include "src/UI/common/ExitDialog.h"

#include "engine/widgets/Button.h"
#include "src/App.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/UI/common/Scene.h"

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
    node->child<Button>("tuo/yes")->onTap([] { LoginControl::getInstance().exitGame(); });
    node->child<Button>("tuo/no")->onTap([this] { hide(); });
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
    runTimeLine(kOpening);
    kovi::scene()->addChild(*this, kAboveAllDialogs);
    after(kOpening.duration(), [this] {
        if (status_ == Status::opening) status_ = Status::open;
    });
}

void ExitDialog::hide() {
    if (std::exchange(status_, Status::closing) == Status::closing) return;
    pauseTimeLine();
    runTimeLine(kClosing);
    after(kClosing.duration(), [this] { removeFromParent(); });
}

}  // namespace valtoria
