/*
 * Holds the steps from which the event dialogs build their show methods. ctor keeps the record and
 * finds the content node, on which the button, countdown and payout methods work. setMainButton
 * has to run before besideButton or payPool, since both read mainButton_.
 */
#include "src/UI/events/EventDialog.h"

#include "src/Common/TimeText.h"
#include "src/Controllers/events/EventControlInterface.h"
#include "src/UI/common/Widget.h"
#include "src/UI/play/CoinFlight.h"
#include "src/UI/store/BuyPulse.h"

namespace valtoria {
namespace {

constexpr Seconds kStayAfterFlight = 0.3s;

}  // namespace

std::string minutesLeft(const EventRecord& record) {
    // 30 seconds left give 1 and 61 give 2, while a time already past gives 0. The upper bound
    // keeps a huge value within what can be counted in minutes.
    const Seconds left = std::clamp<Seconds>(timeLeft(record), 0s, std::chrono::years{1});
    return std::to_string(std::chrono::ceil<std::chrono::minutes>(left).count());
}

void EventDialog::ctor(std::string_view layout, std::string_view contentName, const EventRecord& record) {
    CCSNode::ctor(layout);
    record_ = record;
    content_ = node->child(contentName);
}

void EventDialog::open(FrameRange frames, int z) {
    addToScene(z);
    showMask(runTimeLine(frames));
}

void EventDialog::closeOn(Handle<Button> button) {
    // hide is virtual, so the button and the back key both play the closing frames of the
    // subclass.
    const Callback dismiss = Widget::withClickSound([this] { hide(); });
    if (button) button->onTap(dismiss);
    onBackKey(dismiss);
}

void EventDialog::setMainButton(std::string_view name, Callback action) {
    mainButton_ = content_->child<Button>(name);
    const Callback actOnce = [this, action = std::move(action)] {
        // Switched off before the action runs, so that a second tap cannot start a second payout.
        mainButton_->setTouchEnabled(false);
        action();
    };
    add(create<BuyPulse>(*mainButton_, content_->find("buynow"), "buynow2", actOnce))->startSoon();
}

void EventDialog::countDown(Seconds interval) {
    const Callback tick = [this] {
        const Seconds left = timeLeft(record_);
        content_->child<Label>("time")->setString(kovi::parseTime(left));
        if (left <= 0s) hide();
    };
    every(interval, tick);
    // The first tick comes at once, so the label does not wait a whole interval for its text. If
    // the time is already over, this closes the dialog.
    tick();
}

Vec2 EventDialog::besideButton(Vec2 offset) const {
    return content_->toWorld(mainButton_->position() + offset);
}

void EventDialog::payPool(Vec2 offset) {
    // The flight's duration sets the delay, with 0.3 seconds added before the dialog closes.
    after(payWithFlight(record_.pool, besideButton(offset), content_) + kStayAfterFlight, [this] { hide(); });
}

}  // namespace valtoria
