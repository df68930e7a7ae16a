/*
 * Plays a pick's reveal over the picked item, while its value appears and grows beside it. Both
 * halves read the item's place when they start, and the reveal removes itself at the end.
 */
#include "src/UI/bonus/BonusAnimation.h"

#include <fmt/format.h>

#include "src/Model/Theme.h"

namespace valtoria {
namespace {

constexpr Seconds kLinger = 0.3s;
/// The size from which a value grows.
constexpr float kSeedSize = 0.3f;

}  // namespace

void BonusAnimation::ctor(BonusScene& pickScreen, const Look& look) {
    scene = &pickScreen;
    look_ = look;
    const BonusBaseControl& control = *pickScreen.ctl;
    CCSNode::ctor(pickGameFile(control.theme(), control.BonusUIList().layouts.reveal));
}

void BonusAnimation::show(Node& item, const BonusValue& value) {
    playAt(item, [this] { scene->onAnimationFinished(); });
    growValue(item, value);
}

void BonusAnimation::playAt(Node& item, Callback done) {
    const Vec2 scale = item.scale();
    setScale(scale.x, scale.y);
    // The offset shrinks with the item: at scale 0.5, an offset of -100 moves the layout by -50.
    setPosition(item.position() + Vec2{look_.offset.x * scale.x, look_.offset.y * scale.y});
    item.parent()->addChild(*this, look_.z.value_or(item.zOrder()));
    if (node) runTimeLine(look_.frames);
    // The sequence runs even when no layout was loaded, so `done` is still called.
    runAction(act::sequence(
        {act::delay(look_.frames.duration()), act::call(std::move(done)), act::delay(kLinger), act::removeSelf()}));
}

Handle<Node> BonusAnimation::growValue(Node& item, const BonusValue& value) {
    auto shown = scene->getBonusNumberNode(item, value, kSeedSize);
    if (!shown) return nullptr;
    // The growth is a factor on the seed size. A font size of 0.6 gives 2, which takes 0.3 to 0.6;
    // with a word scale of 0.5, a word ends at 0.3.
    const float growth = scene->style.fontSize / kSeedSize * (value.isNumber() ? 1 : look_.wordScale);
    if (look_.z) shown->setZOrder(*look_.z);
    shown->setPosition(shown->position() + look_.valueOffset);
    shown->setVisible(false);
    shown->runAction(
        act::sequence({act::delay(look_.valueDelay), act::show(), act::scaleBy(look_.valueGrowth, growth)}));
    return shown;
}

}  // namespace valtoria
