/*
 * Builds the bar from its layout, lays the amounts over it and passes its touches to the
 * controller, except for the paytable, which it opens itself. The controller answers through the
 * setters: some change the spin button's pictures, others what can be pressed. Lines and bet are
 * switched together.
 */
#include "src/UI/play/Footer.h"

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutWarmUp.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "src/Common/LabelRoll.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/UI/common/Widget.h"
#include "src/UI/play/PaytableView.h"

namespace valtoria {
namespace {

constexpr std::string_view kSpin = "footer/footer/spin.png";
constexpr std::string_view kSpinPressed = "footer/footer/spin_press.png";
constexpr std::string_view kSpinDisabled = "footer/footer/spin_disable.png";
constexpr std::string_view kStop = "footer/footer/stop.png";
constexpr std::string_view kStopPressed = "footer/footer/stop_press.png";
constexpr std::string_view kAuto = "footer/footer/autospin.png";
constexpr std::string_view kAutoPressed = "footer/footer/autospin_press.png";

}  // namespace

void Footer::ctor(ThemeControl& control) {
    ctl_ = &control;
    setName("footer");
    const auto bar = add(create<Layout>("footer/footer.csb"));
    spinBtn = bar->child<Button>("spin");
    lineBtn = bar->child<Button>("lines");
    betBtn = bar->child<Button>("bet");

    // The name goes to the inner label, while the returned wrapper is what the setters write to.
    const auto addAmount = [&](const char* name, int font, bool showAll, Vec2 position) {
        const auto amount = add(create<NumberFont>(font, 0, showAll, "$"), position);
        amount->font->setName(name);
        return amount;
    };
    const Vec2 belowCaption{0, -8};
    lines_ = add(FONTS::create(3), lineBtn->position() + belowCaption);
    lines_->setName("lineCount");
    lineBet_ = addAmount("lineBet", 3, false, betBtn->position() + belowCaption);
    totalBet_ = addAmount("totalBet", 4, false, {314, 23});
    win_ = addAmount("win", 5, true, {497, 23});
    initEvent(*bar->child<Button>("paytable"));
    // The buttons change looks in the frame of a tap, or as the loading view lifts, which would decode them then; and
    // a look that is off when a dialog releases its pictures would go with them.
    auto looks = picturesOf(*bar);
    for (const std::string_view look : {kSpin, kSpinPressed, kSpinDisabled, kStop, kStopPressed, kAuto, kAutoPressed}) {
        // A picture that has no texture is left out of the set to keep.
        if (auto texture = director().textures().picture(look).texture) looks.push_back(std::move(texture));
    }
    add(create<LayoutWarmUp>())->keep(std::move(looks));
}

void Footer::initEvent(Button& paytable) {
    // The spin button passes on each touch phase, so that the controller can tell a press from a
    // release; the others react to a finished tap.
    spinBtn->onTouch([this](TouchPhase phase) { ctl_->touchSpinBtn(phase); });
    lineBtn->onTap(Widget::withClickSound([this] { ctl_->changePayline(); }));
    betBtn->onTap(Widget::withClickSound([this] { ctl_->changeBet(); }));
    // The theme is read at the tap, not when the footer is built.
    paytable.onTap([this] { create<PaytableView>(ctl_->theme->themeid)->show(); });
}

void Footer::setWinCoins(Coins win, Coins base) {
    LABEL::update(*win_->font, base, win, {.formatter = COIN_PARSER});
}

void Footer::setBetInfo(Coins lineBet, int lines) {
    lineBet_->setString(lineBet);
    // A line bet of 500 on 20 lines shows a total of 10,000.
    totalBet_->setString(lineBet * lines);
    lines_->setString(std::to_string(lines));
}

void Footer::showSpinLook() {
    spinBtn->setPictures(kSpin, kSpinPressed, kSpinDisabled);
}

void Footer::setStopBtn() {
    spinBtn->setPictures(kStop, kStopPressed);
    // The button may still be off from `enableBtns(false)`, and a spin could then not be stopped.
    spinBtn->setEnabled(true);
}

void Footer::enableBtns(bool on, bool inFreeSpins, bool autoSpin) {
    // In auto spin the button keeps the pictures it has, as the plain spin look would replace
    // those of `enableAuto`.
    if (!autoSpin) showSpinLook();
    spinBtn->setEnabled(on || autoSpin);
    // Switching off reaches lines and bet in free spins too. Only switching on is held back there,
    // which leaves them as they were.
    if (!on || !inFreeSpins) enableStakeButtons(on);
}

void Footer::enableAuto(bool on) {
    if (on) {
        spinBtn->setPictures(kAuto, kAutoPressed);
    } else {
        showSpinLook();
    }
    // Stakes are locked for as long as auto spin is on.
    enableStakeButtons(!on);
}

void Footer::enableStakeButtons(bool on) {
    lineBtn->setEnabled(on);
    betBtn->setEnabled(on);
}

}  // namespace valtoria
