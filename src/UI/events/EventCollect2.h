#pragma once

#include "src/UI/events/SaleEventDialog.h"

namespace valtoria {

class EventControl2;

/// Pays the bonus of a purchase in the store sale.
class EventCollect2 : public SaleEventDialog {
public:
    void ctor(EventControl2& ctl, const EventRecord& reward);
    void show();

private:
    Callback endEvent_;
};

}  // namespace valtoria
