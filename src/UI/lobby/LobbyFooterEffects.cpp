/*
 * Holds the moving effects of the lobby's bottom bar: a light that patrols its edge, jumping
 * coins, the mega bonus flashes and the video button. Each effect hangs under a named node, so
 * starting it again replaces the old one and stopping it means removing that node. The coins are
 * the exception: they end through `jumpsEnd_`, so that those in the air can land first.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "src/Common/NodeTools.h"
#include "src/Controllers/store/ADSControl.h"
#include "src/UI/common/Widget.h"
#include "src/UI/lobby/LobbyFooter.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr const char* kPatrolman = "patrolman1";
constexpr const char* kJumpingCoins = "JumpingCoins";
constexpr const char* kMegaAnimation = "MegaBonusAnimation";
constexpr const char* kVideo = "video";

/// The bar's upper edge, which dips around the bonus panel.
constexpr auto kPatrolPath = std::to_array<Vec2>(
    {{0, 67}, {236, 67}, {254, 58}, {270, 2}, {530, 2}, {546, 58}, {564, 67}, {740, 67}, {800, 67}});
constexpr int kPatrolLegs = kPatrolPath.size() - 1;
// Leg n runs from point n - 1 to point n of the path, so leg 4 goes from {270, 2} to {530, 2}. A
// point added before these legs shifts their numbers.
constexpr int kLegDown = 3;
constexpr int kLegAcross = 4;
constexpr int kLegUp = 5;
constexpr Seconds kPatrolTime = 8s;
constexpr Seconds kPatrolRest = 3s;

constexpr Vec2 kJumpPlace{400, 52};
constexpr Seconds kJumpTime = 0.5s;

constexpr int kSparkleFrames = 24;

std::string effect(std::string_view name) {
    return fmt::format("lobby/footer/effect/{}.png", name);
}

/// The pictures `folder`/`first`.png and onward.
std::vector<std::string> numberedPictures(std::string_view folder, int first, int count) {
    std::vector<std::string> pictures;
    for (int i = first; i < first + count; ++i) pictures.push_back(fmt::format("{}/{}.png", folder, i));
    return pictures;
}

/// Legs count from 1.
float legLength(int leg) {
    return kovi::getDistance(kPatrolPath[leg - 1], kPatrolPath[leg]);
}

Seconds legTime(int leg) {
    float whole = 0;
    for (int i = 1; i <= kPatrolLegs; ++i) whole += legLength(i);
    // Time is shared out by length, which keeps the speed even: the path is about 889 long, so leg
    // 4 with its 260 takes about 2.34 s. The last leg gets half its share and runs twice as fast.
    const Seconds share = kPatrolTime * legLength(leg) / whole;
    return leg == kPatrolLegs ? share / 2 : share;
}

Action patrolLeg(int leg) {
    const Seconds time = legTime(leg);
    Action move = act::moveTo(time, kPatrolPath[leg]);
    switch (leg) {
        case 1: return move.eased(ease::in(0.7F));
        // The light fades on its way down and returns on its way up. In between it moves unseen,
        // while the light of `sweepPanel` crosses the panel.
        case kLegDown: return act::spawn({move, act::fadeOut(time)});
        case kLegUp: return act::spawn({move, act::fadeIn(time)});
        default: return move;
    }
}

void jumpCoin(Node& parent) {
    Random& random = director().random();
    const Vec2 start{static_cast<float>(random.between(-60, 60)), static_cast<float>(random.between(0, 5))};
    const float side = random.chance(0.5) ? 1 : -1;
    // The coin rises towards a point 60 higher and lands 20 to the side at its starting height.
    // From {-10, 3} to the right, the control point is {0, 63} and the end {10, 3}.
    const Vec2 control = start + Vec2{10 * side, 60};
    const auto coin = parent.add(create<Sprite>("coin.png"), start);
    coin->setScale(static_cast<float>(random.between(35, 50)) / 100);
    // The jump must last `kJumpTime`, because `stopJumpingCoins` works out the landing from it.
    coin->runAction(act::sequence({act::spawn({act::bezierTo(kJumpTime, control, control, start + Vec2{20 * side, 0}),
                                               act::rotateBy(kJumpTime, 360)}),
                                   act::removeSelf()}));
}

/// A sprite that is blank but for one play of its frames in each round.
void addFlash(Node& parent, Vec2 place, std::string_view folder, int count, Seconds before, Seconds after) {
    constexpr Seconds kPlayTime = 0.7s;
    const auto sprite = parent.add(create<Sprite>(), place);
    sprite->setBlend(Blend::add);
    // A round lasts `before` + 0.7 s + `after`. Flashes that should stay in step need equal sums.
    sprite->runAction(act::forever(act::sequence({act::hide(), act::delay(before), act::show(),
                                                  act::animate(numberedPictures(folder, 1, count), kPlayTime / count),
                                                  act::hide(), act::delay(after)})));
}

std::vector<std::string> sparkleFrames() {
    return numberedPictures("ads/lobby/lizi", 0, kSparkleFrames);
}

void startSparkle(Node& button) {
    constexpr const char* kName = "videoShiningStar";
    // The video button's loop calls this in each round, and a sparkle that already runs is kept.
    if (button.find(kName)) return;
    const auto sparkle = button.add(create<Sprite>(), button.size().center());
    sparkle->setName(kName);
    sparkle->runAction(act::forever(act::animate(sparkleFrames(), Seconds{1} / 12)));
}

Action videoPulse() {
    const Action beat = act::sequence({act::scaleTo(0.25s, 1.05F), act::scaleTo(0.25s, 1)});
    // One pass takes 1.4 s of rest and two beats of 0.5 s, so the two passes take 4.8 s.
    return act::repeat(act::sequence({act::delay(1.4s), beat, beat}), 2);
}

}  // namespace

void LobbyFooter::patrol() {
    node->removeChild(kPatrolman);
    const auto light = node->add(create<Sprite>(effect("1")), kPatrolPath.front());
    light->setName(kPatrolman);
    light->setBlend(Blend::add);

    // A pass ends hidden at the far end of the path, so the next one has to put the light back and
    // show it.
    std::vector pass{act::place(kPatrolPath.front()), act::show()};
    for (int leg = 1; leg <= kPatrolLegs; ++leg) {
        // The call takes no time itself, so the sweep starts together with leg 4 and lasts just as
        // long.
        if (leg == kLegAcross) pass.push_back(act::call([this] { sweepPanel(legTime(kLegAcross)); }));
        pass.push_back(patrolLeg(leg));
    }
    pass.push_back(act::hide());
    pass.push_back(act::delay(kPatrolRest));
    light->runAction(act::forever(act::sequence(std::move(pass))));
}

void LobbyFooter::sweepPanel(Seconds duration) {
    constexpr float kInset = 24;
    const Vec2 middle = midPanel_->position();
    const Vec2 reach{midPanel_->size().width / 2 - kInset, 0};
    const Seconds fade = duration / 4;
    const auto light = node->add(create<Sprite>(effect("2")), middle - reach);
    light->setBlend(Blend::add);
    light->setOpacity(0);
    light->runAction(act::moveTo(duration, middle + reach));
    // The two fades and the delay add up to `duration`, so the light is removed just as the move
    // beside it ends.
    light->runAction(
        act::sequence({act::fadeIn(fade), act::delay(duration - 2 * fade), act::fadeOut(fade), act::removeSelf()}));
}

void LobbyFooter::showJumpingCoins() {
    // An old node may still be waiting to end. It must go before the flag is cleared, or it would
    // start throwing coins again.
    removeChild(kJumpingCoins);
    jumpStartTime_.reset();
    jumpsEnd_ = false;
    Node& coins = *add(create<Node>(), kJumpPlace, -1);
    coins.setName(kJumpingCoins);
    coins.every(1s, [this, &coins] {
        // The end is noticed at the next beat. Beats are 1 s apart and a jump lasts 0.5 s, so the
        // last burst has landed before its node goes.
        if (jumpsEnd_) return coins.removeFromParent();
        jumpStartTime_ = director().now();
        for (int left = director().random().between(5, 9); left > 0; --left) jumpCoin(coins);
    });
}

Seconds LobbyFooter::stopJumpingCoins() {
    // No burst has started yet, so no coin is in the air and the node can go at once.
    if (!jumpStartTime_) {
        removeChild(kJumpingCoins);
        return 0s;
    }
    if (!find(kJumpingCoins)) return 0s;
    jumpsEnd_ = true;
    // For a burst at 10.0 s, a call at 10.2 s gives 0.3 s and one at 10.7 s gives 0.
    return std::max(*jumpStartTime_ + kJumpTime - director().now(), Seconds::zero());
}

void LobbyFooter::showMegaBonusAnimation() {
    removeMegaBonusAnimation();
    // Both flashes share this node, so removing it ends them together.
    const auto animation = midPanel_->add(create<Node>());
    animation->setName(kMegaAnimation);
    if (const auto label = midPanel_->find("collect_mega")) {
        addFlash(*animation, label->position(), "lobby/footer/effect/label", 7, 0s, 3.7s);
    }
    if (const auto box = midPanel_->find("box")) {
        // Label and box both have rounds of 4.4 s, and the box waits 0.7 s, so it flashes right
        // after the label each time.
        addFlash(*animation, box->position(), "lobby/footer/effect/box", 9, 0.7s, 3s);
    }
}

void LobbyFooter::removeMegaBonusAnimation() {
    midPanel_->removeChild(kMegaAnimation);
}

void LobbyFooter::showVideo() {
    constexpr Vec2 kRewardOffset{34, -10};
    hideVideo();
    const auto watch = [this] {
        hideVideo();
        ADSControl::getInstance().showVideo();
    };
    const Vec2 up = midPanel_->size().center();
    // As far below the panel's lower edge as the centre is above it: for a height of 100, `up` is
    // at 50 and `down` at -50.
    const Vec2 down{up.x, -up.y};
    Button& video = *midPanel_->add(
        Widget::newButton(watch, "ads/lobby/anniu1.png", "ads/lobby/anniu2.png", "ads/lobby/anniu1.png"), down, 1);
    video.setName(kVideo);
    video.add(FONTS::create(18, FONTS::commas(ADS_VIDEO_REWARD)), video.size().center() + kRewardOffset)
        ->setScale(0.6F);
    // The pictures are asked for now, as the sparkle first needs them after 3.5 s, when the button
    // has come up.
    for (const std::string& frame : sparkleFrames()) director().textures().loadAsync(frame, video);

    // A round takes 10 s: 3 s below, 0.5 s up, 6 s in place and 0.5 s down. The 6 s delay outlasts
    // the 4.8 s pulse and so sets how long the button stays up.
    video.runAction(
        act::forever(act::sequence({act::delay(3s), act::moveTo(0.5s, up), act::call([&video] { startSparkle(video); }),
                                    act::spawn({videoPulse(), act::delay(6s)}), act::moveTo(0.5s, down)})));
}

void LobbyFooter::hideVideo() {
    midPanel_->removeChild(kVideo);
}

}  // namespace valtoria
