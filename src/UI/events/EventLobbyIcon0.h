#pragma once

#include "src/UI/events/EventIcon.h"

namespace valtoria {

class EventControl0;

/// The pool event's countdown in the lobby.
class EventLobbyIcon0 : public EventIcon {
public:
    void ctor(EventControl0& ctl, const EventRecord& record);
    void show(Node& pages);
};

}  // namespace valtoria
