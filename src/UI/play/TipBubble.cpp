/*
 * Builds a text bubble on a picture from the given folder, and restarts its timed disappearance on
 * request.
 */
#include "src/UI/play/TipBubble.h"

#include "src/Common/Fonts.h"

namespace valtoria {
namespace {

constexpr Vec2 kTextPosition{93, 50};
constexpr float kTextWidth = 192;
constexpr float kLineHeight = 25;

}  // namespace

void TipBubble::ctor(const std::string& folder, std::string_view text) {
    Sprite::ctor(folder + "tip.png");
    setName("tip");
    setAnchor(anchor::bottomLeft);
    const auto label = add(FONTS::create(12, text, 15), kTextPosition);
    label->setAlign(Align::center);
    label->setWrapWidth(kTextWidth);
    label->setLineHeight(kLineHeight);
}

void TipBubble::linger() {
    // A repeated call cancels the fade under way and restores full opacity, so the bubble lasts
    // another 3 s: 2 s still, 1 s fading.
    stopAllActions();
    setOpacity(255);
    runAction(act::sequence({act::delay(2s), act::fadeOut(1s), act::removeSelf()}));
}

}  // namespace valtoria
