/*
 * Builds the pool panel for one event type, with a tap that asks the controller for the status,
 * and rewrites the amount whenever refreshPool is called.
 */
#include "src/UI/events/EventThemePanel0.h"

#include "engine/scene/Sprite.h"
#include "src/Controllers/events/EventControl0.h"

namespace valtoria {
namespace {

constexpr Vec2 kPlace{715, 95};

}  // namespace

void EventThemePanel0::ctor(EventControl0& ctl, const EventRecord& record) {
    CCSNode::ctor("event/event0/panel/MainScene.csb");
    // Type 0 hides "tuo/1" and type 1 hides "tuo/0".
    setShown("tuo/" + std::to_string(1 - record.type), false);
    onClick("tuo/13", bound(ctl, [&ctl] { ctl.showStatus(); }))->setSwallowsTouches(false);
    refreshPool(record.pool);
}

void EventThemePanel0::show(Node& theme) {
    setPosition(kPlace);
    theme.addChild(*this, 2);
}

void EventThemePanel0::refreshPool(Coins pool) {
    const auto [number, suffix] = FONTS::format2(pool);
    setText("tuo/pool", number);
    const auto unit = node->child<Sprite>("tuo/unit");
    // An amount without a suffix has no unit picture to load, so the sprite is hidden.
    unit->setVisible(!suffix.empty());
    if (!suffix.empty()) unit->setPicture("event/event0/panel/" + suffix + ".png");
}

}  // namespace valtoria
