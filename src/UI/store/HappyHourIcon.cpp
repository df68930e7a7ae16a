/*
 * Shows the time left in the happy hour on an icon that alternates between two faces and opens the
 * offer when tapped. A tick each second drives both the countdown and the change of face. The
 * first entry of the face array is the one on display, and its stay decides when to swap.
 */
#include "src/UI/store/HappyHourIcon.h"

#include "engine/effects/ParticleSystem.h"
#include "src/Common/TimeText.h"
#include "src/UI/store/HappyHourDailog.h"

namespace valtoria {
namespace {

constexpr float kScale = 0.8F;
constexpr float kPressedScale = 0.76F;
constexpr Vec2 kPressedShift{2, 2};
constexpr float kTurn = 45;

}  // namespace

void HappyHourIcon::ctor(std::chrono::seconds left) {
    CCSNode::ctor("happyhour/icon/MainScene.csb");
    setName("happyHourIcon");
    left_ = left;
    node->setScale(kScale);
    faces_ = {Face{node->child<Button>("Button_1"), node->child("sale"), 12s},
              Face{node->child<Button>("Button_2"), node->child("happyhour"), 4s}};
    // The second face starts transparent, so that its first turn can fade it in.
    faces_.back().button->setOpacity(0);
    faces_.back().picture->setOpacity(0);
    // Both buttons get the same handler, so a tap works whichever of them receives it.
    for (const Face& face : faces_) face.button->onTouch([this](TouchPhase phase) { onButton(phase); });

    timeLabel_ = setText("sale/BitmapFontLabel_1", kovi::parseTime(left_));
    every(1s, [this] { tick(); });
}

void HappyHourIcon::onButton(TouchPhase phase) {
    // A move would otherwise count as a release and undo the pressed look.
    if (phase == TouchPhase::moved) return;
    const bool pressed = phase == TouchPhase::began;
    node->setScale(pressed ? kPressedScale : kScale);
    node->setPosition(pressed ? kPressedShift : Vec2{});
    if (phase == TouchPhase::ended) create<HappyHourDailog>()->show();
}

void HappyHourIcon::tick() {
    timeLabel_->setString(kovi::parseTime(left_));
    // The text is written first, so the icon shows 0 before it goes.
    if (left_ <= 0s) return removeFromParent();
    --left_;
    // The faces stay 12 s and 4 s in turn.
    if (++shownFor_ == faces_.front().stay) swapFaces();
}

void HappyHourIcon::swapFaces() {
    shownFor_ = 0s;
    auto& [leaving, coming] = faces_;
    leaving.button->runAction(act::fadeOut(2s));
    coming.button->runAction(act::fadeIn(2s));
    // The old picture leaves during the first second and the new one arrives in the next. With 2 s
    // in all, the change ends well within the shorter stay.
    leaving.picture->runAction(act::spawn({act::orbit(1s, 0, kTurn), act::fadeOut(1s)}));
    coming.picture->runAction(
        act::sequence({act::delay(1s), act::spawn({act::orbit(1s, -kTurn, kTurn), act::fadeIn(1s)})}));
    node->child<ParticleSystem>("Particle_1")->restart();
    // The bindings refer to the array's entries, so this puts the new face first.
    std::swap(leaving, coming);
}

}  // namespace valtoria
