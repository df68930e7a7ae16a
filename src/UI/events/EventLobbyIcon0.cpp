/*
 * Picks the icon layout by the record's type, counts down on it, and asks the controller for the
 * status on a tap.
 */
#include "src/UI/events/EventLobbyIcon0.h"

#include <fmt/format.h>

#include "src/Controllers/events/EventControl0.h"

namespace valtoria {
namespace {

constexpr Vec2 kPlace{13, 315};
constexpr float kSlant = 45;

}  // namespace

void EventLobbyIcon0::ctor(EventControl0& ctl, const EventRecord& record) {
    CCSNode::ctor(fmt::format("event/event0/icon/{}.csb", record.type));
    node->setScale(0.8F);
    onClick("tuo/1", bound(ctl, [&ctl] { ctl.showStatus(); }));
    // Faces "1" and "2" lie under "tuo" here, not under the root.
    countDown(*node->child("tuo"), record, kSlant);
}

void EventLobbyIcon0::show(Node& pages) {
    setPosition(kPlace);
    pages.addChild(*this);
}

}  // namespace valtoria
