#include "src/UI/events/EventIcon.h"

#include "src/Common/TimeText.h"
#include "src/Controllers/events/EventControlInterface.h"

namespace valtoria {
namespace {

constexpr int kTicksPerFace = 12;
constexpr Seconds kTurn = 1s;
/// How far the axis of a face's turn leans from the vertical once the face is in.
constexpr float kTilt = 30;

}  // namespace

void EventIcon::countDown(Node& holder, const EventRecord& record, float slant) {
    record_ = record;
    slant_ = slant;
    front_ = holder.child("1");
    back_ = holder.child("2");
    back_->setOpacity(0);
    time_ = back_->child<Label>("time");
    showTime();
    every(1s, [this] { tick(); });
}

void EventIcon::showTime() {
    time_->setString(kovi::parseTime(timeLeft(record_)));
}

void EventIcon::tick() {
    if (timeLeft(record_) <= 0s) return hide();
    showTime();
    if (++ticks_ % kTicksPerFace == 0) swapFaces();
}

void EventIcon::swapFaces() {
    // The face that goes plays the turn of the one that comes in backwards.
    front_->runAction(act::spawn({act::orbit(kTurn, 0, slant_, kTilt, -kTilt), act::fadeOut(kTurn)}));
    back_->runAction(act::sequence(
        {act::delay(kTurn), act::spawn({act::orbit(kTurn, slant_, -slant_, 0, kTilt), act::fadeIn(kTurn)})}));
    std::swap(front_, back_);
    onFacesSwapped();
}

}  // namespace valtoria
