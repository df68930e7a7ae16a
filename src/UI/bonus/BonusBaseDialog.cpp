/*
 * Shows the start or result panel of a pick game and passes its button's taps to the bonus
 * control. `show` picks the panel, has the subclass fill it, plays its opening and arms the button
 * near the end. The start panel can play itself out before the tap is passed on; `exit` closes the
 * whole dialog and then tells the theme's control.
 */
#include "src/UI/bonus/BonusBaseDialog.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"

namespace valtoria {
namespace {

/// A panel's button works this long before its opening frames end.
constexpr Seconds kButtonLead = 0.3s;
constexpr int kAbovePickScreen = 2;

}  // namespace

void BonusBaseDialog::ctor(BonusBaseControl& control, const Look& look) {
    ctl = &control;
    look_ = look;
    CCSNode::ctor(pickGameFile(control.theme(), control.BonusUIList().layouts.dialog));
}

Handle<Node> BonusBaseDialog::findPanel(BonusPanel which) {
    const Handle<Node> root = look_.root.empty() ? node : node->child(look_.root);
    // The enum's values double as the tags in the layout, so they must match it.
    const int tag = static_cast<int>(which);
    if (const auto found = root->findByTag(tag)) return found;
    director().reportMissing(fmt::format("{}: panel {}", csb, tag));
    const auto blank = root->add(create<Node>());
    blank->setTag(tag);
    return blank;
}

void BonusBaseDialog::show(BonusPanel which, Coins value) {
    const bool isStart = which == BonusPanel::start;
    const auto panel = findPanel(which);
    for (const auto& other : panel->parent()->children()) {
        // Children without a positive tag are not panels and keep their visibility.
        if (other->tag() > 0) other->setVisible(other == panel);
    }
    fill(which, *panel, value);
    setVisible(true);
    node->setVisible(true);
    const Seconds opening = runTimeLine(isStart ? look_.startFrames : look_.resultFrames);

    Theme& theme = ctl->theme();
    if (!isStart && !theme.inFreeSpins()) theme.stopMusic("s0");
    theme.playMusic(isStart ? "s2" : "s3");

    // An opening of 1 second arms the button at 0.7; one shorter than the lead arms it with no
    // delay.
    const Seconds armed = std::max(opening - kButtonLead, Seconds{});
    Button& button = *panel->child<Button>("button");
    after(armed, [this, which, &button] { button.onTap([this, which, &button] { onButton(which, button); }); });
    // A dialog already in the scene is only raised. Otherwise it is added beside the theme, with a
    // mask that takes the same time as the button.
    if (parent()) {
        setZOrder(kAbovePickScreen);
    } else {
        theme.parent()->addChild(*this);
        showMask(armed);
    }
}

void BonusBaseDialog::onButton(BonusPanel which, Button& button) {
    const auto click = [this, which, &button] { ctl->onDialogClick(which, button); };
    if (which == BonusPanel::result) return click();
    // The start button answers once, so a second tap during the closing frames can't start the
    // game twice. The result button has returned above and keeps its handler.
    button.onTap({});
    if (!look_.startOutFrames) {
        node->setVisible(false);
        return click();
    }
    runAction(act::sequence({act::delay(runTimeLine(*look_.startOutFrames)),
                             act::call([this] { node->setVisible(false); }), act::delay(0.1s), act::call(click)}));
}

void BonusBaseDialog::exit() {
    // Captures the control's handle rather than the dialog, which is on its way out when this
    // runs.
    const Callback done = [control = ctl->themeCtl] {
        if (control) control->onFinishBonusGameDialog();
    };
    if (look_.exitFrames) {
        close({.frames = *look_.exitFrames, .then = done});
    } else {
        runAction(act::sequence({act::fadeOut(kExitDuration), act::call(done), act::removeSelf()}));
    }
}

void BonusBaseDialog::fadeInLate(Node& number, Seconds delay) {
    number.setOpacity(0);
    number.runAction(act::sequence({act::delay(delay), act::fadeIn(10_frames)}));
}

int BonusBaseDialog::digitsOf(Coins amount) {
    // Counts characters: 1500 gives 4, and a minus sign would count as one more.
    return static_cast<int>(std::to_string(amount).size());
}

}  // namespace valtoria
