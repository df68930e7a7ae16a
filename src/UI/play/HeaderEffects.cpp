// Header: the decoration that runs for as long as it is on screen.

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "src/Common/NodeTools.h"
#include "src/UI/play/Header.h"

namespace valtoria {
namespace {

constexpr float kSparkleSpacing = 10;
// Bounds the search on a crowded button. When no try succeeds, the last spot is used even though
// it is close to another.
constexpr int kPlacingTries = 5;

float randomIn(float low, float high) {
    return std::lerp(low, high, static_cast<float>(director().random().unit()));
}

Handle<Sprite> addUnlit(Node& parent, std::string_view picture, Vec2 position) {
    const auto light = parent.add(create<Sprite>(picture), position);
    // Invisible until the action that the caller runs on it brings it up.
    light->setOpacity(0);
    return light;
}

/// A point around the middle of `area`, if possible apart from the others.
Vec2 pickSpot(Size area, const std::vector<Vec2>& others) {
    Vec2 spot;
    for (int tries = 0; tries < kPlacingTries; ++tries) {
        // The margins keep sparkles off the rim: an area of 100 by 50 gives x from 10 to 90 and y
        // from 15 to 35.
        spot = {area.width * randomIn(0.1F, 0.9F), area.height * randomIn(0.3F, 0.7F)};
        if (kovi::checkDistance(spot, others, kSparkleSpacing)) break;
    }
    return spot;
}

// The random wait spreads a burst out in time. After it come three phases, fading in, holding and
// fading out, so a sparkle lives at most 4 + 3 * 0.6 = 5.8 seconds. That is less than the 8
// seconds between bursts, so pickSpot need not know the sparkles of the burst before.
void addSparkle(Node& parent, Vec2 position) {
    const auto sparkle = addUnlit(parent, "header/effect/buy_star.png", position);
    sparkle->setScale(randomIn(0.4F, 0.6F));
    const Seconds phase{randomIn(0.4F, 0.6F)};
    sparkle->runAction(act::sequence(
        {act::delay(Seconds{randomIn(0, 4)}), act::spawn({act::fadeIn(phase), act::scaleTo(phase, randomIn(1, 1.4F))}),
         act::delay(phase), act::spawn({act::fadeOut(phase), act::scaleTo(phase, randomIn(0.3F, 0.5F))}),
         act::removeSelf()}));
}

void addSparkleBurst(Node& parent) {
    std::vector<Vec2> spots;
    for (int left = director().random().between(4, 6); left > 0; --left) {
        spots.push_back(pickSpot(parent.size(), spots));
        addSparkle(parent, spots.back());
    }
}

}  // namespace

void Header::showCoinsEffect() {
    // One flash takes a second and turns 40 + 120 + 40 = 200 degrees at an even speed.
    const Action flash =
        act::sequence({act::spawn({act::fadeIn(0.2s), act::rotateBy(0.2s, 40)}), act::rotateBy(0.6s, 120),
                       act::spawn({act::fadeOut(0.2s), act::rotateBy(0.2s, 40)})});
    const auto addFlashing = [&](int number, Seconds before, Seconds after) {
        addUnlit(*this, fmt::format("header/effect/coins{}.png", number), kCoinTarget)
            ->runAction(act::forever(act::sequence({act::delay(before), flash, act::delay(after)})));
    };
    // Both loops must last equally long to stay in step: 0 + 1 + 11 and 1 + 1 + 10 are 12 seconds
    // each, and the second picture flashes just as the first goes out.
    addFlashing(1, 0s, 11s);
    addFlashing(2, 1s, 10s);
}

void Header::showVipEffect() {
    vipLight_ = addUnlit(*lobby, "header/effect/vip.png", {});
    vipLight_->runAction(act::forever(act::sequence(kovi::getMoveActions({{15, 17}, {82, 17}}, 5s, 1s))));
}

void Header::showBuyEffect() {
    buyEffects_ = buy->add(create<Node>());
    buyEffects_->setName("effectParentNode");
    // addSparkleBurst spreads its sparkles over this size, so it is set before the first burst
    // runs.
    buyEffects_->setSize(buy->size());
    buyEffects_->runAction(
        act::forever(act::sequence({act::call([this] { addSparkleBurst(*buyEffects_); }), act::delay(8s)})));
    kovi::patrolCircle(*buyEffects_, 2s, 5, "header/effect/buy_circle.png");

    // Two beats and a rest, three seconds in all. Each beat ends at scale 1, so the loop starts
    // over without a jump.
    buy->runAction(act::forever(act::sequence({act::scaleTo(0.3s, 1.06F), act::scaleTo(0.05s, 1),
                                               act::scaleTo(0.2s, 1.04F), act::scaleTo(0.05s, 1), act::delay(2.4s)})));
}

}  // namespace valtoria
