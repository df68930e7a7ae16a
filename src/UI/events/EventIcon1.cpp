/*
 * Shows the level coin event either as a turning countdown whose tap opens the event's dialog, or,
 * for a record of type kWon, as a throbbing button that pays the pool.
 */
#include "src/UI/events/EventIcon1.h"

#include "engine/effects/ParticleSystem.h"
#include "src/Controllers/events/EventControl1.h"
#include "src/UI/play/CoinFlight.h"
#include "src/UI/store/BuyPulse.h"

namespace valtoria {
namespace {

constexpr float kSlant = -45;
constexpr Vec2 kMiddle{40, 40};

}  // namespace

void EventIcon1::ctor(EventControl1& ctl, const EventRecord& record) {
    CCSNode::ctor("event/event1/icon/MainScene.csb");
    if (record.type == EventControl1::kWon) return offerPool(ctl, record.pool);
    setShown("3", false);
    onClick("2", bound(ctl, [&ctl, record] { ctl.showDialog(record); }));
    countDown(*node, record, kSlant);
}

void EventIcon1::offerPool(EventControl1& ctl, Coins pool) {
    node->child("1")->setOpacity(0);
    setShown("2", false);
    const auto face = node->child<Button>("3");
    face->runAction(BuyPulse::throb(1.1F));
    onClick(face, bound(ctl, [this, &ctl, face, pool] {
                // Touch goes off before anything is paid, so a second tap during the flight can't
                // collect the pool again.
                face->setTouchEnabled(false);
                ctl.removeEvent();
                // The flight's length, returned by payWithFlight, sets how long the icon stays.
                after(payWithFlight(pool, toWorld(kMiddle)), [this] { hide(); });
            }));
}

void EventIcon1::onFacesSwapped() {
    node->child<ParticleSystem>("Particle_1")->restart();
}

}  // namespace valtoria
