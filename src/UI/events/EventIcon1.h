#pragma once

#include "src/UI/events/EventIcon.h"

namespace valtoria {

class EventControl1;

/// The level coin event's icon: a countdown or, once the pool is won, a face that collects it.
class EventIcon1 : public EventIcon {
public:
    void ctor(EventControl1& ctl, const EventRecord& record);

protected:
    void onFacesSwapped() override;

private:
    void offerPool(EventControl1& ctl, Coins pool);
};

}  // namespace valtoria
