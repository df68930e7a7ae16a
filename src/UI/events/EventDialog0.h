/*
 * Declares a dialog whose action, fixed in ctor, decides what show sets up.
 */
#pragma once

#include "src/UI/events/EventDialog.h"

namespace valtoria {

class EventControl0;

/// Announces the pool event, or pays its pool.
class EventDialog0 : public EventDialog {
public:
    enum class Action { start, result };

    void ctor(EventControl0& ctl, const EventRecord& record, Action action, Callback continuation = {});
    void show();
    void hide() override;

protected:
    void onExit() override;

private:
    void payExperience();

    Handle<EventControl0> ctl_;
    Action action_ = Action::start;
    // True from the show of a result until the main button is tapped or onExit has passed the pool
    // on.
    bool isPoolOwed_ = false;
};

}  // namespace valtoria
