#pragma once

#include <chrono>

#include "src/UI/store/OfferDialog.h"

namespace valtoria {

class BuyPulse;

/// What the offers of one button share: how they open and close, the button's pulse and the countdown. An offer is
/// complete once it is built, and may wait before it is shown.
class SpecialOffer : public OfferDialog {
public:
    void show() override;
    void hide() override;

    /// The product id of the offered pack.
    std::string item;

protected:
    enum class Clock { minutes, hours };

    /// `glow` is the highlight over the buy button, if it has one, and `inner` the name of its child.
    void initEvents(Button& buy, Handle<Button> close, Handle<Node> glow, std::string_view inner = "buynow2");
    /// What the buy button does.
    virtual void onBuy() = 0;
    /// The closing animation. `then` runs just after the removal.
    void leave(Callback then = {});
    /// Whether every action of the offer, its pulse among them, stops before it closes.
    virtual bool freezesToClose() const { return false; }

    /// Counts down on `label` from now on, and hides the offer at 0.
    void startCountdown(Handle<Label> label, std::chrono::seconds time, Clock clock);

private:
    void refreshTime();
    void showTime();

    Handle<BuyPulse> pulse_;
    Handle<Label> timeLabel_;
    std::chrono::seconds leftTime_{};
    Clock clock_ = Clock::hours;
};

}  // namespace valtoria
