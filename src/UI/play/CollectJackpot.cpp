/*
 * Drives a meter whose fill, plate and count follow the collected symbols, while the pool's label
 * rolls independently. `collectItem` flies a trail over the theme to the item and calls
 * `setItemNum` on arrival, which moves fill and plate through `progressTo` or `setPercent`. These
 * return the time they take, and the count's text waits for it. A touch on the meter brings up the
 * tip bubble.
 */
#include "src/UI/play/CollectJackpot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/effects/ParticleRecipe.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutWarmUp.h"
#include "src/Common/Animate.h"
#include "src/Common/LabelRoll.h"
#include "src/Common/NodeTools.h"
#include "src/UI/common/Widget.h"
#include "src/UI/play/TipBubble.h"

namespace valtoria {
namespace {

constexpr Seconds kFillTime = 0.3s;
/// From this pool on the label is a little smaller.
constexpr Coins kLongPool = 1'000'000'000;

constexpr Vec2 kTipOnItem{22, 46};
constexpr std::string_view kTrail = "item_move.plist";

}  // namespace

void CollectJackpot::ctor(Node& theme, std::string folder, Vec2 position, std::string tip) {
    theme_ = &theme;
    csbPath_ = std::move(folder);
    tipStr_ = std::move(tip);
    setName("collectJackpot");
    // The folder is stored first, because the layout's path here and the fill's picture in
    // `loadControls` are built from it.
    CCSNode::ctor(csbPath_ + "collectJackpot.csb");
    node->setPosition(position);
    setVisible(false);
    theme.addChild(*this);
}

void CollectJackpot::show() {
    setVisible(true);
}

void CollectJackpot::loadControls() {
    const auto fillBase = node->child("man");
    progressBar_ = fillBase->add(Widget::newProgress(csbPath_ + "man.png"));
    progressBar_->setName("fill");
    progressBar_->setAnchor(anchor::bottom);
    progressBar_->setDirection({0, 1});

    scaleplate_ = node->child("guang");
    collectValueLabel = node->child<Label>("collectValue");
    itemNumLabel = node->child<Label>("itemNum");
    item_ = node->child("item");
    item_->setZOrder(2);
    // The layout's own scale is kept, so that `showPool` works from it each time and its 0.9 does
    // not build up over calls.
    fontScale_ = collectValueLabel->scale().x;
    baseY_ = fillBase->position().y;
    baseHeight_ = node->child("diceng")->size().height;

    setCollectValue(0);
    setPercent(0);
    listenForTip();
}

void CollectJackpot::listenForTip() {
    Node& area = *node->child("shangceng");
    const auto covers = [&area](Vec2 point) { return kovi::containsPoint({.position = point}, area); };
    const auto ended = [this, covers](const Touch& touch) {
        // A finger that has slid off the area by the time it lifts brings no tip.
        if (covers(touch.position)) showTipNode(tipStr_);
    };
    area.addTouchListener({.ended = ended, .covers = covers});
}

void CollectJackpot::setCollectValue(Coins value, Coins add) {
    showPool(value, add, FONTS::commas);
}

void CollectJackpot::showPool(Coins value, Coins add, std::function<std::string(Coins)> formatter) {
    // The scale follows the amount at which the roll ends, so the label does not change size on
    // the way: 999,999,000 plus 1,000 is small from the start.
    collectValueLabel->setScale(value + add >= kLongPool ? fontScale_ * 0.9F : fontScale_);
    LABEL::update(*collectValueLabel, value, std::max<Coins>(add, 0), {.formatter = std::move(formatter)});
}

void CollectJackpot::showCount(int n, int total) {
    // Symbols beyond the goal are not shown: 12 of 10 reads "10/10".
    itemNumLabel->setString(fmt::format("{}/{}", std::min(n, total), total));
}

Seconds CollectJackpot::setItemNum(int n, int total, bool animate) {
    if (total == 0) return 0s;
    // For 7 of 10 the share is 0.7. Animated, the fill takes 0.3 s to reach 70 and the text
    // changes after that; otherwise both change at once. A total of 0 has to leave before this
    // division.
    const float share = static_cast<float>(n) / static_cast<float>(total);
    const Seconds time = animate ? progressTo(share) : setPercent(share);
    if (time > 0s) {
        itemNumLabel->after(time, [this, n, total] { showCount(n, total); });
    } else {
        itemNumLabel->stopAllActions();
        showCount(n, total);
    }
    return time;
}

Seconds CollectJackpot::setPercent(float share) {
    share = std::clamp(share, 0.0F, 1.0F);
    // A fill still running would go on moving the bar and the plate away from the values set here.
    stopFill();
    progressBar_->setPercent(share * 100);
    scaleplate_->setPosition(platePosition(share));
    return 0s;
}

Seconds CollectJackpot::progressTo(float share) {
    // More symbols than the goal give a share above 1, such as 12 / 10 = 1.2, which must stop at a
    // full bar and keep the plate on the scale.
    share = std::clamp(share, 0.0F, 1.0F);
    stopFill();
    progressBar_->runAction(act::progressTo(kFillTime, share * 100));
    scaleplate_->runAction(act::moveTo(kFillTime, platePosition(share)));
    return kFillTime;
}

void CollectJackpot::stopFill() {
    progressBar_->stopAllActions();
    scaleplate_->stopAllActions();
}

Vec2 CollectJackpot::platePosition(float share) const {
    // Only the height changes: with a base at 100 and a height of 60, a share of 0.5 puts the
    // plate at 130.
    return {scaleplate_->position().x, baseY_ + baseHeight_ * share};
}

Vec2 CollectJackpot::getObjPos() const {
    return item_->toWorld({}) + Vec2{10, 10};
}

void CollectJackpot::collectItem(Vec2 from, Vec2 offset, int n, int total) {
    auto& trail = *theme_->add(create<ParticleSystem>(csbPath_ + std::string{kTrail}));
    const Seconds flight =
        ANIMATE::moveAction(trail, theme_->toLocal(from), theme_->toLocal(getObjPos() + offset),
                            {.onDone = bound(*this, [this, n, total] { setItemNum(n, total, true); })});
    // Holds the item by its own handle instead of `this`, as the trail belongs to the theme and
    // can outlast the meter.
    const auto land = [&trail, item = item_] {
        trail.stop();
        if (item) item->runAction(act::sequence({act::scaleTo(0.2s, 1.2F), act::scaleTo(0.1s, 1)}));
    };
    // A flight of 0.5 s lands at 0.6 s and the trail goes at 0.9 s. The 0.3 s between them is also
    // the length of the item's pulse.
    trail.runAction(act::sequence({act::delay(flight + 0.1s), act::call(land), act::delay(0.3s), act::removeSelf()}));
}

std::vector<std::shared_ptr<Texture>> CollectJackpot::pictures() const {
    auto pictures = picturesOf(*this);
    // A machine that flies its symbols in by itself has no trail.
    const std::string trailFile = csbPath_ + std::string{kTrail};
    if (!director().files().exists(trailFile)) return pictures;
    const auto trail = director().files().load<ParticleRecipe>(trailFile);
    if (trail && trail->picture.texture) pictures.push_back(trail->picture.texture);
    return pictures;
}

void CollectJackpot::showTipNode(std::string_view text) {
    // One bubble serves repeated touches: while it is still up, `text` is not used and the bubble
    // is only told to linger. A new one is made once the old has left its parent.
    if (!tipNode_ || !tipNode_->parent()) {
        tipNode_ = add(create<TipBubble>(csbPath_, text), toLocal(item_->toWorld(kTipOnItem)), 3);
    }
    tipNode_->linger();
}

}  // namespace valtoria
