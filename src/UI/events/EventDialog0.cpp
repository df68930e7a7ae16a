/*
 * Runs the pool event's dialog in one of two modes. A start can be dismissed by its buttons or the
 * back key. A result hides the close button and swallows the back key, so that the player leaves
 * it through the main button, which pays. isPoolOwed_ records a pool not yet paid, and onExit
 * passes such a pool to the control.
 */
#include "src/UI/events/EventDialog0.h"

#include <fmt/format.h>

#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/events/EventControl0.h"
#include "src/Model/User.h"
#include "src/UI/common/Scene.h"

namespace valtoria {
namespace {

/// The layouts of the two results follow those of the two starts.
constexpr int kFirstResultLayout = 2;
constexpr Vec2 kPrizeOffset{10, 70};
constexpr Seconds kExperienceFlight = 2s;
constexpr Seconds kLevelUpDelay = 2.2s;

}  // namespace

void EventDialog0::ctor(EventControl0& ctl, const EventRecord& record, Action action, Callback continuation) {
    // A record of type 1 opens layout 1 as a start and layout 3 as a result.
    const int layout = record.type + (action == Action::result ? kFirstResultLayout : 0);
    EventDialog::ctor(fmt::format("event/event0/dialog/{}.csb", layout), "tuo", record);
    ctl_ = &ctl;
    action_ = action;
    event = std::move(continuation);

    setText("tuo/pool", FONTS::commas(record.pool));
    if (action == Action::start && content_->find("time")) setText("tuo/time", minutesLeft(record))->setScale(0.85F);
}

void EventDialog0::show() {
    open({0, 15});
    const auto closeButton = content_->child<Button>("Button_2");
    if (action_ == Action::start) {
        closeOn(closeButton);
        setMainButton("Button_1", [this] { hide(); });
        return;
    }
    closeButton->setVisible(false);
    swallowBackKey();
    isPoolOwed_ = true;
    setMainButton("Button_1", [this] {
        // Cleared before the payment, or onExit would have the same pool paid again.
        isPoolOwed_ = false;
        record_.type == EventControl0::kExperience ? payExperience() : payPool(kPrizeOffset);
    });
}

void EventDialog0::onExit() {
    // A covered scene comes back with this dialog still on it, so the pool stays owed and the
    // button can still pay it.
    if (!isPoolOwed_ || !ctl_ || kovi::scene()->isCovered()) return;
    isPoolOwed_ = false;
    ctl_->payUnanswered(record_);
}

void EventDialog0::payExperience() {
    User::getInstance().addExp(record_.pool, true, {besideButton(kPrizeOffset)}, content_);
    after(kExperienceFlight, [this] { hide(); });
    // Bound to the control and not to this dialog, because it is due 0.2 seconds after hide has
    // begun.
    if (ctl_) kovi::later(kLevelUpDelay, ctl_.get(), &EventControl0::showLevelup);
}

void EventDialog0::hide() {
    close({.frames = {50, 60}});
}

}  // namespace valtoria
