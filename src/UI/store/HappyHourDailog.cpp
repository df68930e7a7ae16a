/*
 * Presents a single store pack with the happy hour's bonus, showing the coins before and after it.
 * The pack is worked out once, on construction, from the player's pack number and VIP level, and
 * its product id is kept for the buy button. Buying does not close the dialog.
 */
#include "src/UI/store/HappyHourDailog.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/User.h"
#include "src/SlotsCommon.h"

namespace valtoria {
namespace {

constexpr int kExtraPercent = 300;
/// The pack pictures are numbered downwards from here.
constexpr int kPictureBase = 11;
constexpr Coins kLongAmount = 1'000'000;
constexpr float kLongAmountScale = 0.46F;

}  // namespace

void HappyHourDailog::ctor() {
    CCSNode::ctor("happyhour/dialog/promotion.csb");
    root = node->child("tuo");
    initEvents(*root->child<Button>("Button_1"), node->child<Button>("Button_2"), root->child("buynow"));

    const User& user = User::getInstance();
    const int index = user.happyHourPack();
    const StorePack pack = storePack(PURCHASE_ITEM_PREFIX(), index, user.vip_level, kExtraPercent);
    item = pack.item;
    // Pack 1 shows picture 10, and pack 4 shows picture 7.
    root->child<Sprite>("8")->setPicture(fmt::format("happyhour/dialog/{}.png", kPictureBase - index));
    showCoins("tuo/BitmapFontLabel_3", pack.originCoins);
    showCoins("tuo/BitmapFontLabel_4", pack.coins);
}

void HappyHourDailog::onBuy() {
    PurchaseControl::getInstance().buy(item);
}

void HappyHourDailog::showCoins(std::string_view label, Coins coins) {
    const auto text = setText(label, FONTS::commas(coins));
    // Exactly 1,000,000 keeps the layout's scale; 1,000,001 is the first amount to shrink.
    if (coins > kLongAmount) text->setScale(kLongAmountScale);
}

}  // namespace valtoria
