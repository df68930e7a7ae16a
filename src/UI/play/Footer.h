#pragma once

#include "engine/widgets/Button.h"
#include "src/Common/NumberFont.h"

namespace valtoria {

class ThemeControl;

/// The bar under a machine. It decides nothing: touches go to the controller, which sets every look.
class Footer : public Node {
public:
    void ctor(ThemeControl& control);

    /// Counts up from `base` by `win`.
    void setWinCoins(Coins win = 0, Coins base = 0);
    void setBetInfo(Coins lineBet, int lines);

    void setStopBtn();
    /// During auto spin the spin button stays on, to end it. In free spins lines and bet do not come back on.
    void enableBtns(bool on, bool inFreeSpins = false, bool autoSpin = false);
    void enableAuto(bool on);
    bool isSpinEnabled() const { return spinBtn->isEnabled(); }

    Handle<Button> spinBtn;
    Handle<Button> lineBtn;
    Handle<Button> betBtn;

private:
    void initEvent(Button& paytable);
    void showSpinLook();
    void enableStakeButtons(bool on);

    Handle<ThemeControl> ctl_;
    Handle<Label> lines_;
    Handle<NumberFont> lineBet_;
    Handle<NumberFont> totalBet_;
    Handle<NumberFont> win_;
};

}  // namespace valtoria
