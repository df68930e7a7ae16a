/*
 * Makes a buy button's highlight throb until the button is pressed, and again if the press is
 * cancelled. It also passes the tap on to the owner's callback. Without a glow the effects do
 * nothing, but taps still work.
 */
#include "src/UI/store/BuyPulse.h"

#include "engine/widgets/Button.h"
#include "src/Common/Music.h"

namespace valtoria {
namespace {

constexpr Seconds kReadingTime = 0.75s;

}  // namespace

Action BuyPulse::throb(float scale) {
    // One round takes 1.7 s. Both parts use it, so they swell and rest in step.
    return act::forever(act::sequence({act::scaleTo(0.2s, scale), act::scaleTo(0.5s, 1), act::delay(1s)}));
}

void BuyPulse::ctor(Button& button, Handle<Node> glow, std::string_view inner, Callback onBuy) {
    glow_ = std::move(glow);
    if (glow_) inner_ = glow_->child(inner);
    stopEffect();

    button.onTap(std::move(onBuy));
    // The handler is kept by the button rather than by this node, hence the check of the handle.
    button.onTouch([self = Handle<BuyPulse>(this)](TouchPhase phase) {
        if (!self) return;
        if (phase == TouchPhase::began) {
            self->isTouchedButton_ = true;
            kovi::playMusic("game2");
            self->stopEffect();
        } else if (phase == TouchPhase::cancelled) {
            self->showEffect();
        }
    });
}

void BuyPulse::startSoon() {
    after(kReadingTime, [this] {
        // The flag stays set after a cancelled press, which has already restarted the effect
        // itself.
        if (!isTouchedButton_) showEffect();
    });
}

void BuyPulse::showEffect() {
    if (!glow_) return;
    stopEffect();
    glow_->setVisible(true);
    glow_->runAction(throb(1.1F));
    inner_->runAction(throb(1.07F));
}

void BuyPulse::stopEffect() {
    if (!glow_) return;
    glow_->setVisible(false);
    for (const auto& part : {glow_, inner_}) {
        part->stopAllActions();
        part->setScale(1);
    }
}

}  // namespace valtoria
