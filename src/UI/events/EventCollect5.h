#pragma once

#include "src/Controllers/events/EventControl5.h"
#include "src/UI/events/SaleEventDialog.h"

namespace valtoria {

/// Pays the reward at the end of the sale.
class EventCollect5 : public SaleEventDialog {
public:
    void ctor(EventControl5& ctl, const EventRecord& reward) {
        SaleEventDialog::ctor("event/event5/dialog/2.csb", reward);
        report_ = bound(ctl, [&ctl] { ctl.onCollected(); });
    }

    void show() { showReward(kPrizeOffset, report_); }

private:
    static constexpr Vec2 kPrizeOffset{80, 70};

    Callback report_;
};

}  // namespace valtoria
