/*
 * Gives the special offers their common opening, closing, button wiring and countdown. A subclass
 * calls `initEvents` while it is built, since showing uses the pulse created there.
 */
#include "src/UI/store/SpecialOffer.h"

#include "src/Common/NodeTools.h"
#include "src/Common/TimeText.h"
#include "src/Common/TimerCallFunc.h"
#include "src/UI/common/Widget.h"
#include "src/UI/store/BuyPulse.h"

namespace valtoria {
namespace {

constexpr FrameRange kOpening{0, 15};
constexpr FrameRange kClosing{50, 60};

}  // namespace

void SpecialOffer::initEvents(Button& buy, Handle<Button> close, Handle<Node> glow, std::string_view inner) {
    pulse_ = add(create<BuyPulse>(buy, std::move(glow), inner, [this] {
        if (!isHiding()) onBuy();
    }));
    onClick(std::move(close), [this] { hide(); });
    onBackKey(Widget::withClickSound([this] { hide(); }));
}

void SpecialOffer::show() {
    addToScene();
    showMask(0.25s);
    runTimeLine(kOpening);
    pulse_->startSoon();
}

void SpecialOffer::hide() {
    leave();
}

void SpecialOffer::leave(Callback then) {
    // The cross, the back key, a purchase and the countdown can all lead here; only the first
    // closes the offer and has its `then` run.
    if (isHiding()) return;
    // Comes before the closing starts, so that it cannot stop the closing itself.
    if (freezesToClose()) kovi::stopAllActions(*this);
    close({.frames = kClosing, .then = std::move(then)});
}

void SpecialOffer::startCountdown(Handle<Label> label, std::chrono::seconds time, Clock clock) {
    timeLabel_ = std::move(label);
    timeLabel_->setName("timeLabel");
    leftTime_ = time;
    clock_ = clock;
    showTime();
}

void SpecialOffer::refreshTime() {
    if (isHiding()) return;
    --leftTime_;
    showTime();
    if (leftTime_ <= 0s) hide();
}

// Writes the time and books the next tick. From 2 s it shows 2, 1 and 0, then hides; the tick
// booked at 0 finds the offer hiding and ends the chain.
void SpecialOffer::showTime() {
    timeLabel_->setString(kovi::parseTime(leftTime_, clock_ == Clock::minutes));
    kovi::later(1s, this, &SpecialOffer::refreshTime);
}

}  // namespace valtoria
