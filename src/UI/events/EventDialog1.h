#pragma once

#include "src/UI/events/EventDialog.h"

namespace valtoria {

class EventControl1;

/// The level coin event's countdown or, once its pool is won, the collect dialog.
class EventDialog1 : public EventDialog {
public:
    void ctor(EventControl1& ctl, const EventRecord& record, Callback continuation);
    void show();
    void hide() override;

private:
    void collect();

    Handle<EventControl1> ctl_;
};

}  // namespace valtoria
