// Header: the experience bar, the level, and the diamonds that fly to them.

#include <algorithm>

#include <fmt/printf.h>

#include "engine/layout/LayoutWarmUp.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Director.h"
#include "src/Common/Animate.h"
#include "src/Common/Display.h"
#include "src/Common/LabelRoll.h"
#include "src/Common/NodeTools.h"
#include "src/Common/NumberFont.h"
#include "src/Model/User.h"
#include "src/UI/common/RoundProgress.h"
#include "src/UI/play/Header.h"

namespace valtoria {
namespace {

/// The bar within its holder.
constexpr Rect kBar{{8, 9}, {187, 20}};
constexpr float kFull = 100;
/// One run of the bar, and the pause between two.
constexpr Seconds kStep = 0.5s;
constexpr Seconds kPause = 0.15s;

constexpr Vec2 kDefaultTakeOff{25, 30};
constexpr int kFlyingDiamonds = 7;
// Diamonds keep one speed whatever the distance: 300 points take 0.7 seconds, and 600 take 1.4.
constexpr Seconds kFlightPerPoint = 0.7s / 300;
constexpr Seconds kLandingTime = 0.35s;
constexpr Coins kLongTotal = 1'000'000'000'000;

constexpr std::string_view kStripeName = "DoubleExpEffect";
constexpr std::string_view kStripe = "header/effect/double_exp.png";
constexpr float kStripeLength = 195;

// A run of numbered pictures; the pattern's number goes from 1 up to and including frames.
struct Glow {
    std::string_view pattern;
    int frames;
};

constexpr Glow kEndGlow{"header/effect/exp/end/%d.png", 15};
constexpr Glow kWholeGlow{"header/effect/exp/whole/%d.png", 14};
constexpr std::string_view kLight = "header/effect/exp/light.png";

void playGlow(const Glow& glow, Node& parent, Vec2 position) {
    // Any glow lasts 1.5 * 0.5 = 0.75 seconds whatever its number of pictures; 15 of them give 20
    // a second.
    const double fps = glow.frames / (1.5 * kStep.count());
    Display::addSelfFrameAnimation(parent, glow.pattern, position, glow.frames, fps, false, Blend::add);
}

}  // namespace

void Header::initExp(Node& levelArea) {
    expHolder_ = add(create<Node>(), {322, 16});
    const auto cap = create<Node>();
    KoviNode::addSprite(*cap, "header/progressend.png");
    expBar_ =
        expHolder_->add(create<RoundProgress>(Widget::newProgress("header/progress.png"), nullptr, cap), kBar.origin);

    expLabel_ = add(create<NumberFont>(2, std::nullopt, true), expHolder_->position() + kBar.center() + Vec2{4, 0});
    expLabel_->setName("experience");
    expLabel_->font->setScale(0.34F);
    diamond_ = add(create<Sprite>("header/baoshi.png"), {322, 32});

    // The level stands on a badge that fills the area's right end.
    const Size area = levelArea.size();
    // The badge is as wide as it is high, so its middle is half a height from the right end: an
    // area of 100 by 40 puts the level at 80, 20. The text holds the place until setLevel is
    // called.
    levelLabel_ = levelArea.add(FONTS::create(1, "300"), {area.width - area.height / 2, area.height / 2}, 1);
    levelLabel_->setName("level");
}

void Header::loadPics() {
    // They first show in the frame that a win's experience arrives in, or that doubles it, and a release of unused
    // pictures while they are off would take them.
    std::vector<std::shared_ptr<Texture>> pictures;
    const auto hold = [&pictures](std::string_view file) {
        // A picture without a texture is passed over.
        if (auto texture = director().textures().picture(file).texture) pictures.push_back(std::move(texture));
    };
    for (const Glow& glow : {kWholeGlow, kEndGlow}) {
        for (int frame = 1; frame <= glow.frames; ++frame) hold(fmt::sprintf(glow.pattern, frame));
    }
    hold(kLight);
    hold(kStripe);
    // bezierExp names no picture of its own, so its diamonds use this default one.
    hold(ANIMATE::Flight{}.image);
    // The list moves on to a child of the header, since a local one would let go of the pictures
    // on return.
    add(create<LayoutWarmUp>())->keep(std::move(pictures));
}

void Header::setLevel(int level) {
    levelLabel_->setString(std::to_string(level));
}

Seconds Header::bezierExp(std::optional<Vec2> start, Handle<Node> parent) {
    Node& carrier = parent ? *parent : *this;
    // A given start is a screen point and must be converted, while the default is already taken as
    // a point of the carrier.
    const Vec2 from = start ? carrier.toLocal(*start) : kDefaultTakeOff;
    const Vec2 to = pointIn(carrier, diamond_->position());
    const Seconds flight = kFlightPerPoint * kovi::getDistance(from, to);
    ANIMATE::bezier(carrier, from, to, kFlyingDiamonds, flight, {.target = diamond_});
    return flight;
}

void Header::setExp(double percent) {
    // An empty gain has no animation and no levels gained, so the bar runs straight to the
    // percentage, without flights or glow.
    showExpAnimation(percent, {});
}

void Header::setExp(double percent, const ExpGain& gain) {
    if (!gain.animate) return setExp(percent);

    // The bar waits for the first diamonds to land and not for the last. The maximum is only a
    // start for the comparison, which replaces it, as the loop then has at least one point.
    // Flights of 0.7 and 1.4 seconds give a wait of 0.7 + 0.35 = 1.05.
    Seconds shortest = gain.fromPoints.empty() ? bezierExp({}, gain.parent) : Seconds::max();
    for (const Vec2 point : gain.fromPoints) shortest = std::min(shortest, bezierExp(point, gain.parent));
    // The gain is copied, because the caller's may be gone when the flight ends.
    after(shortest + kLandingTime, [this, percent, gain] { showExpAnimation(percent, gain); });
}

void Header::showExpAnimation(double percent, const ExpGain& gain) {
    const User& user = User::getInstance();
    // The total may have moved on during the flight. If this credit ended on 500 and the user now
    // has 700, its percentage is out of date, so only the current level is shown.
    const bool isOvertaken = gain.animate && gain.exp < user.exp;
    if (isOvertaken) return setLevel(user.level);

    stopAction(levelClimb_);  // It would end on an older percentage.
    // A climb sets each level as the bar fills up; without one the level is set at once.
    if (gain.levelsGained > 0) {
        climbLevels(static_cast<float>(percent), gain);
    } else {
        setLevel(user.level);
        expBar_->setPercent(static_cast<float>(percent), kStep);
    }
    setExpLabel();
    if (gain.animate) showExpGlow();
}

/// The first and the last fill share one step's time.
void Header::climbLevels(float percent, const ExpGain& gain) {
    const float rest = kFull - expBar_->getPercent();
    const float span = rest + percent;
    // With the bar at 80 and a target of 30, the way is 20 + 30 = 50, so the first fill takes 0.2
    // seconds and the last 0.3. A full bar with a target of 0 has no way to go, and the check
    // avoids dividing by zero.
    const auto timeFor = [span](float way) { return span > 0 ? kStep * way / span : Seconds{}; };

    std::vector<Action> steps;
    // Only queues the steps; nothing moves before the sequence runs. The delay spans the run and
    // the pause, so that the next step doesn't cut into this one.
    const auto runBar = [&](float to, Seconds time) {
        steps.push_back(act::call([this, to, time] { expBar_->setPercent(to, time); }));
        steps.push_back(act::delay(time + kPause));
    };
    for (int climbed = 1; climbed <= gain.levelsGained; ++climbed) {
        runBar(kFull, climbed == 1 ? timeFor(rest) : kStep);
        // The level changes while the bar is full. Two levels gained up to 12 show 11 after the
        // first fill and 12 after the second.
        steps.push_back(act::call([this, level = gain.newLevel - gain.levelsGained + climbed] { setLevel(level); }));
        runBar(0, kStep);
    }
    // At 0 the bar is already where the last round left it.
    if (percent > 0) runBar(percent, timeFor(percent));
    // Kept so that a later showExpAnimation can stop this climb.
    levelClimb_ = runAction(act::sequence(std::move(steps)));
}

void Header::setExpLabel() {
    const Coins total = User::getInstance().exp;
    if (!shownExp_ && total > kLongTotal) expLabel_->setScale(0.9F);
    // The first call has nothing to count from, so it shows the total as it is; later calls count
    // on from the total last shown.
    const Coins from = shownExp_.value_or(total);
    LABEL::update(*expLabel_->font, from, total - from, {.formatter = FONTS::commas});
    shownExp_ = total;
}

void Header::showExpGlow() {
    // The end glow starts at once together with the light, which crosses the bar in 0.35 seconds;
    // the glow of the whole bar follows when the light arrives.
    const Seconds lightRun = 0.7 * kStep;
    playGlow(kEndGlow, *expBar_->right, {0, kBar.size.height / 2});
    expHolder_->after(lightRun, [this] { playGlow(kWholeGlow, *expHolder_, kBar.center()); });

    const auto light = expHolder_->add(create<Sprite>(kLight));
    light->setBlend(Blend::add);
    light->setOpacity(0);
    const float y = kBar.center().y;
    auto steps = kovi::getMoveActions({{20, y}, {190, y}}, 0s, lightRun, {.p1 = 0.3F, .p2 = 0.7F});
    steps.push_back(act::removeSelf());
    light->runAction(act::sequence(std::move(steps)));
}

void Header::showDoubleExpEffect(bool show) {
    if (!show) return expHolder_->removeChild(kStripeName);
    // The name is the only record that the effect is on, so a repeated call adds no second stripe.
    if (expHolder_->find(kStripeName)) return;

    const auto window = expHolder_->add(create<ClipNode>(kBar.size), kBar.origin);
    window->setName(std::string(kStripeName));
    const auto stripe = window->add(create<Node>());
    // Two copies lie end to end and move right by one length. The left one then stands where the
    // right one began, so the jump back can't be seen, and the window of 187 stays covered
    // throughout.
    for (const float x : {-kStripeLength, 0.0F}) KoviNode::addSprite(*stripe, kStripe, {x, 0});
    stripe->runAction(act::forever(act::sequence({act::moveTo(3s, {kStripeLength, 0}), act::place({})})));
}

}  // namespace valtoria
