/*
 * Shows the bonus of a sale and prepares its ending: ctor binds the control's showEventStop, and
 * show hands that callback to showReward.
 */
#include "src/UI/events/EventCollect2.h"

#include "src/Controllers/events/EventControl2.h"

namespace valtoria {
namespace {

constexpr Vec2 kPrizeOffset{160, 70};

/// An amount of more than six digits is drawn smaller.
float scaleOf(Coins amount) {
    // Counts digits without commas, and the signed size lets short amounts clamp to 0. Seven
    // digits give a scale of about 0.428, twelve give 0.37.
    const auto extraDigits = std::max<std::ptrdiff_t>(std::ssize(std::to_string(amount)) - 6, 0);
    return 0.44F - 0.07F * static_cast<float>(extraDigits) / 6;
}

}  // namespace

void EventCollect2::ctor(EventControl2& ctl, const EventRecord& reward) {
    SaleEventDialog::ctor("event/event2/collect/MainScene.csb", reward);
    setText("di/BitmapFontLabel_2", FONTS::commas(reward.pool))->setScale(scaleOf(reward.pool));
    endEvent_ = bound(ctl, [&ctl] { ctl.showEventStop(); });
}

void EventCollect2::show() {
    showReward(kPrizeOffset, endEvent_);
}

}  // namespace valtoria
