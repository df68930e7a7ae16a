// Header: the balance, its warning, and the coins that fly to it.

#include <algorithm>

#include "engine/widgets/Button.h"
#include "src/Common/Animate.h"
#include "src/Common/LabelRoll.h"
#include "src/Common/Music.h"
#include "src/Common/NumberFont.h"
#include "src/Model/User.h"
#include "src/UI/common/CCSNode.h"
#include "src/UI/play/Header.h"

namespace valtoria {
namespace {

constexpr Coins kLowBalance = 2000;
/// A longer balance is drawn smaller.
constexpr float kFullSizeCharacters = 12;
/// Twelve characters at this size fill the room between the coin and the end of the balance.
constexpr float kBalanceScale = 0.34F;
constexpr int kFlyingCoins = 30;
constexpr Vec2 kCoinLightCorner{-130, -115};
constexpr FrameRange kCoinLightFrames{0, 140};

}  // namespace

void Header::initCoins() {
    coinLabel_ = add(create<NumberFont>(2, kLowBalance, true), {148, 35});
    coinLabel_->setName("balance");
    coinLabel_->setAnchorPoint(anchor::right);
    coinLabel_->font->setScale(kBalanceScale);

    lowCoinsWarning_ = layout_->find("hongxian");
    if (lowCoinsWarning_) lowCoinsWarning_->setVisible(false);
}

void Header::setCoins(Coins coins) {
    LABEL::stop(*coinLabel_->font);
    const auto length = static_cast<float>(coinLabel_->setString(coins).size());
    if (length > kFullSizeCharacters) coinLabel_->setScale(kFullSizeCharacters / length);
    checkLowEffect(coins);
}

void Header::addCoins(Coins old, Coins delta) {
    LABEL::update(*coinLabel_->font, old, delta, {.formatter = FONTS::commas});
    checkLowEffect(old + delta);
}

void Header::checkLowEffect(Coins coins) {
    const bool isLow = coins < kLowBalance;
    if (isLow == isLowCoins_) return;
    isLow ? showLowCoins() : hideLowCoins();
}

void Header::showLowCoins() {
    isLowCoins_ = true;
    if (!lowCoinsWarning_) return;
    lowCoinsWarning_->runAction(
        act::forever(act::sequence({act::show(), act::delay(2s), act::hide(), act::delay(2s)})));
}

void Header::hideLowCoins() {
    isLowCoins_ = false;
    if (!lowCoinsWarning_) return;
    lowCoinsWarning_->stopAllActions();
    lowCoinsWarning_->setVisible(false);
    // A sale's look on the store button ends with the warning.
    buy->setPictures("header/res/buy_btn1.png", "header/res/buy_btn2.png", "header/res/buy_btn1.png");
}

Seconds Header::flyCoins(Vec2 start, Coins old, Coins delta, Handle<Node> parent) {
    kovi::playMusic("game3");
    after(1s, [this, old, delta, parent] {
        showCoinsAnimation(parent);
        // The balance may have moved on since the coins took off.
        const Coins balance = User::getInstance().coins;
        const Coins from = std::min(old, std::max<Coins>(balance - delta, 0));
        addCoins(from, balance - from);
    });
    Node& carrier = parent ? *parent : *this;
    return ANIMATE::bezier(carrier, carrier.toLocal(start), pointIn(carrier, kCoinTarget), kFlyingCoins, 0.8s,
                           {.image = "coin.png", .scale = 0.7F, .interval = 0.12s});
}

void Header::showCoinsAnimation(Handle<Node> parent) {
    Node& carrier = parent ? *parent : *this;
    const auto light = carrier.add(
        playLayout("header/effect/coin_light.csb", pointIn(carrier, kCoinLightCorner), kCoinLightFrames), 100);
    light->setName("coinLight");
    light->runAction(act::sequence({act::delay(kCoinLightFrames.duration()), act::removeSelf()}));
}

}  // namespace valtoria
