/*
 * Shows the free-bonus panel and passes presses on the bar to the controller. `setBonusStatus` is
 * the centre: it decides which parts of the panel are visible, which effects run and whether the
 * panel can be pressed. Time, amount and gift badge are child nodes found by name, made when first
 * needed and updated after that.
 */
#include "src/UI/lobby/LobbyFooter.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/UI/common/RollingLabel.h"

namespace valtoria {
namespace {

constexpr Vec2 kOutOfSight{0, -100};
constexpr FrameRange kEntrance{0, 11};
constexpr Seconds kPatrolDelay = 0.5s;
constexpr float kPressedPanelScale = 0.98F;
constexpr int kBars = 5;

// Places count from the lower left corner of the panel.
constexpr Vec2 kAmountPlace{128, 24.5F};
constexpr Vec2 kTimePlace{196, 44};

constexpr float kDigitScale = 0.5F;
constexpr float kDigitWidth = 30;
/// The rolling digits show only within this band, from 14 below the label's origin to 9 above it.
constexpr Rect kAmountWindow{{-300, -14}, {300, 14 + 9}};

constexpr Vec2 kBadgeOffset{22, 20};

/// The columns run leftwards from the label's origin, and the "$" takes one more.
void centerAmount(RollingLabel& label) {
    // A column is 0.5 * 30 = 15 wide on screen. The origin is at the right end, so it moves right
    // by half the width: 6 digits give 8 * 15 / 2 = 60, and x becomes 188.
    label.setPositionX(kAmountPlace.x + static_cast<float>(label.digitCount() + 2) * kDigitScale * kDigitWidth / 2);
}

}  // namespace

void LobbyFooter::ctor(LobbyFooterControl& ctl) {
    ctl_ = &ctl;
    setName("lobbyFooter");
    ctl.setUI(*this);
    CCSNode::ctor("lobby/footer/lobbyfooter.csb");
    // The panel must be loaded by now, as `setBonusStatus` below works on `midPanel_`.
    node->setPosition(kOutOfSight);
    setBonusStatus(BonusStatus::idle);
}

void LobbyFooter::loadControls() {
    midPanel_ = addTouchEvent("middlePanel", [this] { ctl_->collectBonus(); });
    // The scale follows the pressed state on each touch phase, so the panel returns to full size
    // when the press ends.
    midPanel_->onTouch([this](TouchPhase) { midPanel_->setScale(midPanel_->isPressed() ? kPressedPanelScale : 1); });
    onClick("background/tournaments", [this] { ctl_->tournament(); });
    onClick("background/leaderboard", [this] { ctl_->leaderboard(); });
    // The gift button is optional in the layout; `showGiftNumber` allows for its absence too.
    if (const auto gifts = node->find<Button>("background/gifts")) onClick(gifts, [this] { ctl_->gift(); });
}

void LobbyFooter::onExit() {
    ctl_->onUIRemoved();
}

void LobbyFooter::showEnterAnimation() {
    node->setPosition({});
    runTimeLine(kEntrance);
    after(kPatrolDelay, [this] { patrol(); });
}

void LobbyFooter::setBonusStatus(BonusStatus status, int bars) {
    using enum BonusStatus;
    const bool counting = status == waiting || status == megaWaiting;
    showPart("freecoins", status == waiting);
    showPart("megacoins", status == megaWaiting);
    showPart("bar_background", counting);
    showPart("time", counting);
    // Bars fill from the first: a countdown with `bars` 2 shows bar_1 and bar_2 and hides the
    // other three. Outside a countdown all are hidden.
    for (int bar = 1; bar <= kBars; ++bar) showPart(fmt::format("bar_{}", bar), counting && bar <= bars);
    showPart("collect_regular", status == ready);
    showPart("number_background", status == ready);
    showPart("collect_mega", status == megaReady);
    showPart("box", status == megaReady);

    if (status == ready) {
        showJumpingCoins();
    } else {
        // The amount belongs to the ready state. Any other status drops its label, so the next
        // `setCoins` builds a new one.
        midPanel_->removeChild("coins");
        stopJumpingCoins();
    }
    status == megaReady ? showMegaBonusAnimation() : removeMegaBonusAnimation();
    // A status change overrides whatever `setBonusTouchable` was last told.
    setBonusTouchable(status == ready || status == megaReady);
}

void LobbyFooter::showPart(std::string_view name, bool shown) {
    // A part that the panel lacks is skipped. This also covers the time label, which may not exist
    // before `setBonusTime` makes it.
    if (const auto part = midPanel_->find(name)) part->setVisible(shown);
}

void LobbyFooter::setBonusTouchable(bool touchable) {
    midPanel_->setTouchEnabled(touchable);
}

void LobbyFooter::setBonusTime(std::string_view text) {
    auto label = midPanel_->find<Label>("time");
    if (!label) {
        label = midPanel_->add(FONTS::create(8), kTimePlace);
        label->setName("time");
    }
    label->setString(text);
}

Handle<RollingLabel> LobbyFooter::coinsLabel() const {
    return midPanel_->find<RollingLabel>("coins");
}

void LobbyFooter::setCoins(Coins amount, Seconds spin) {
    // An existing label just takes the new number; `spin` matters only when the label is created
    // below. Centring follows, as the number of digits may have changed.
    if (const auto label = coinsLabel()) {
        label->setNumber(amount);
        return centerAmount(*label);
    }
    RollingLabel& label =
        *midPanel_->add(create<RollingLabel>(10, amount, kDigitScale, kDigitWidth, spin), kAmountPlace);
    label.setName("coins");
    label.setClipRect(kAmountWindow);
    centerAmount(label);
    // A roll can use up the leading digit.
    label.setUpdate([&label](Seconds) { centerAmount(label); });
}

void LobbyFooter::rollCoins(Seconds interval) {
    constexpr int kTensColumn = 2;
    // Columns count from the ones, so column 2 takes off ten at a time. Without a label there is
    // nothing to roll.
    if (const auto label = coinsLabel()) label->roll(interval, kTensColumn);
}

void LobbyFooter::stopRoll() {
    if (const auto label = coinsLabel()) label->stopRoll();
}

void LobbyFooter::showGiftNumber(int count) {
    const auto gifts = node->find("background/gifts");
    if (!gifts) return;
    if (count == 0) return gifts->removeChild("number");
    // The badge is built once, for the first count that isn't 0. Later calls change its text,
    // which they reach through the two names set here.
    if (!gifts->find("number")) {
        const auto badge = gifts->add(create<Sprite>("gift/tishi.png"), gifts->size().center() + kBadgeOffset);
        badge->setName("number");
        badge->add(FONTS::create(16, {}, 16), badge->size().center())->setName("count");
    }
    gifts->child<Label>("number/count")->setString(std::to_string(count));
}

}  // namespace valtoria
