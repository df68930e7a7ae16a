/*
 * Sets a bar between two caps and keeps the right cap at the end of the fill. Both the first
 * layout and later moves take that place from fillEnd.
 */
#include "src/UI/common/RoundProgress.h"

#include <cmath>

namespace valtoria {
namespace {

constexpr float kFull = 100;

}  // namespace

void RoundProgress::ctor(Handle<ProgressBar> bar, Handle<Node> leftCap, Handle<Node> rightCap) {
    // An absent cap becomes an empty node, so that the rest of the code needs no null test.
    left = add(leftCap ? leftCap : create<Node>());
    progress = add(std::move(bar));
    right = add(rightCap ? rightCap : create<Node>());
    for (const auto& part : children()) part->setAnchor(anchor::bottomLeft);

    barWidth_ = progress->size().width * progress->scale().x;
    progress->setPosition(fillEnd(0));
    right->setPosition(fillEnd(progress->percent()));
    setSize({fillEnd(kFull).x + right->size().width, progress->size().height});
}

void RoundProgress::setPercent(float percent, Seconds duration) {
    // Exactly 100 stays a full bar, while 250 becomes 50.
    if (percent > kFull) percent = std::fmod(percent, kFull);
    progress->stopAllActions();
    right->stopAllActions();
    progress->runAction(act::progressTo(duration, percent));
    // Has the same duration as the bar's action and starts with it, so the two run side by side.
    right->runAction(act::moveTo(duration, fillEnd(percent)));
}

float RoundProgress::getPercent() const {
    return progress->percent();
}

Vec2 RoundProgress::fillEnd(float percent) const {
    // With a left cap 10 wide and a bar 200 wide, 25 percent ends at 60. A negative percentage
    // counts as 0.
    return {left->size().width + barWidth_ * std::max(percent, 0.0F) / kFull, 0};
}

}  // namespace valtoria
