/*
 * Shows a reward and pays it out at the press of its button, then closes by itself once the coins
 * have flown. The back key is swallowed, so it does not close the dialog.
 */
#include "src/UI/store/ADSRewardDialog.h"

#include "src/UI/play/CoinFlight.h"

namespace valtoria {
namespace {

constexpr FrameRange kOpening{0, 15};
constexpr FrameRange kClosing{30, 40};
/// From the button to where the coins set out, on the screen.
constexpr Vec2 kFlightOffset{150, 80};

}  // namespace

void ADSRewardDialog::ctor(int type, Coins reward) {
    CCSNode::ctor("ads/dialog/MainScene.csb");
    type_ = type;
    reward_ = reward;
    setText("di/BitmapFontLabel_2", COIN_PARSER(reward));
    swallowBackKey();
    yes_ = addTouchEvent("di/Button_1", [this] { addReward(); });
}

void ADSRewardDialog::show() {
    showMask(0.25s);
    runTimeLine(kOpening);
    addToScene();
}

void ADSRewardDialog::addReward() {
    // The button can still be pressed while the coins fly; only the first press pays.
    if (std::exchange(isRewarded_, true)) return;
    const Seconds flight = payWithFlight(reward_, yes_->worldPosition() + kFlightOffset, this);
    // Waits for the flight's own length and 0.3 s more.
    after(flight + 0.3s, [this] { hide(); });
}

void ADSRewardDialog::hide() {
    close({.frames = kClosing});
}

}  // namespace valtoria
