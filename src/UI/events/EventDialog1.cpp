/*
 * Shows either a running event with its countdown or a won one with a button that pays the pool,
 * depending on the record's type.
 */
#include "src/UI/events/EventDialog1.h"

#include <fmt/format.h>

#include "src/Controllers/events/EventControl1.h"

namespace valtoria {
namespace {

constexpr Vec2 kPrizeOffset{10, 70};

}  // namespace

void EventDialog1::ctor(EventControl1& ctl, const EventRecord& record, Callback continuation) {
    EventDialog::ctor(fmt::format("event/event1/dialog/{}.csb", record.type), "di", record);
    ctl_ = &ctl;
    event = std::move(continuation);
}

void EventDialog1::show() {
    open({0, 15});
    closeOn(node->find<Button>("Button_2"));
    // Returns before countDown, which would close the dialog when the time runs out, even with the
    // pool uncollected.
    if (record_.type == EventControl1::kWon) return setMainButton("Button_1", [this] { collect(); });
    setMainButton("Button_1", [this] { hide(); });
    countDown(1s);
}

void EventDialog1::collect() {
    payPool(kPrizeOffset);
    // The event ends when the payout starts, not when the coins have landed.
    if (ctl_) ctl_->endEvent();
}

void EventDialog1::hide() {
    close({.frames = {30, 40}});
}

}  // namespace valtoria
