/*
 * Fills the dialog with the machine's icon, the jackpot amount and one button for each line bet on
 * offer, and passes the choice on to the machine. The control and the bets are stored first,
 * because loadControls builds everything from them. A tap leads to choose, which starts the
 * closing and then sets the bet through ThemeControl.
 */
#include "src/UI/play/JackpotBetDialog.h"

#include <fmt/format.h>

#include "engine/render/TextureCache.h"
#include "engine/widgets/Button.h"
#include "src/Controllers/play/JackpotControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/config/Economy.h"

namespace valtoria {

void JackpotBetDialog::ctor(ThemeControl& control, const JackpotBets& bets) {
    control_ = &control;
    bets_ = bets;
    CCSNode::ctor("jackpot/dialog/dialog.csb");
}

void JackpotBetDialog::loadControls() {
    const int themeId = control_->theme->themeid;
    const auto panel = node->child("tuo");
    const Vec2 middle = panel->size().center();
    panel->add(create<Sprite>(kovi::getThemeIconByID(themeId).path), middle + Vec2{-185, 90});
    const auto logo = panel->add(create<Sprite>("jackpot/logo/0.png"), middle + Vec2{80, 72});
    logo->setScale(2);
    amount_ = logo->add(FONTS::create(26), logo->size().center() + Vec2{0, -6});
    // JackpotControl is given this label for the machine's jackpot; hide takes the label off
    // again.
    JackpotControl::getInstance().addUI(themeId, amount_);
    const auto rule = fmt::format("A qualifying line bet of {} is required to be eligible for Jackpot",
                                  FONTS::commas(bets_.qualifying()));
    addLabel("tuo", 15, rule, {0, -12}, 18);

    const bool isLocked = bets_.unlockLevel > 0;
    int number = 0;
    for (const Coins bet : bets_.bets) {
        const auto button = labelButton(++number, fmt::format("PLAY {}/Line", FONTS::commas(bet)));
        // While a level is still needed, the last bet gives way to the lock, whose button has the
        // next number. With three bets, button 3 is hidden and button 4 shown; once unlocked it is
        // the other way round.
        button->setVisible(!isLocked || number < std::ssize(bets_.bets));
        addTouchEvent(button, [this, bet] { choose(bet); });
    }
    const auto lock = labelButton(++number, fmt::format("Unlock at level {}", bets_.unlockLevel));
    lock->setTouchEnabled(false);
    lock->setVisible(isLocked);
}

Handle<Button> JackpotBetDialog::labelButton(int number, const std::string& text) {
    const std::string path = fmt::format("tuo/Button_{}", number);
    const auto button = node->child<Button>(path);
    const auto label = addLabel(path, 14, text, {}, 16);
    label->setOutline(kBlack, 1);
    return button;
}

void JackpotBetDialog::choose(Coins lineBet) {
    // A second tap during the closing must not change the bet again, and the machine may be gone
    // by now.
    if (isHiding() || !control_) return;
    hide();
    control_->theme->setJackpotVisible(true);
    control_->changeBet(control_->getBetIndex(lineBet));
}

void JackpotBetDialog::show() {
    showMask(runTimeLine({0, 23}));
    addToScene(100);
}

void JackpotBetDialog::hide() {
    // Goes on only if this call began the closing, so the label is removed once.
    if (!close({.frames = {40, 60}})) return;
    amount_->removeFromParent();
    // Shown once a visit, with large pictures.
    director().textures().releaseWhenGone(*this);
}

}  // namespace valtoria
