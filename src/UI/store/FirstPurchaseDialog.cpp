/*
 * Offers one coin pack at a reduced price for a limited time. Construction picks the button style,
 * the title and the pack, and starts the countdown; showing may still change the pack. The labels
 * and `item` are set together, so that a purchase matches what is displayed. Both buying and
 * declining end in the same closing step, which then checks for a tournament to show.
 */
#include "src/UI/store/FirstPurchaseDialog.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "native/storage/Preferences.h"
#include "src/App.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/User.h"
#include "src/SlotsCommon.h"

namespace valtoria {
namespace {

constexpr const char* kShowCountKey = "FIRST_PUCHASE_SHOW_COUNT";

// This is an offer type, compared with `type_`; the two below are pack numbers, although the first
// has the same value.
constexpr int kNeverBought = 1;
constexpr int kTokenPack = 1;
constexpr int kUsualPack = 3;
/// Whoever has held out for this long, or runs dry at such a level, is offered the token pack.
constexpr auto kLongHoldOut = 84h;
constexpr int kBeginnerLevel = 8;

/// The art of this sale stands further right.
constexpr std::string_view kShiftedSale = "20150729";
constexpr float kTitleShift = 20;
constexpr float kLabelShift = 30;

constexpr Vec2 kCoinsAt{50, 36};
/// The price text is left-aligned, so that the former price always lies under the stroke.
constexpr Vec2 kPriceAt{-72, -24};
constexpr Vec2 kStrokeAt{6, -24};
constexpr Vec2 kTimeAt{122, -66};

}  // namespace

void FirstPurchaseDialog::ctor(std::chrono::seconds duration, int type) {
    duration_ = duration;
    type_ = type;
    CCSNode::ctor("firstPuchase/firstPuchase.csb");
    root = node->child("tuo");
    content_ = root->child("first");
    chooseButtons();
    chooseTitle();
    addLabels();
    // Comes last, because it writes to the labels that the step before creates.
    offerPack(choosePack());
}

void FirstPurchaseDialog::show() {
    // Why the offer is made is only known by now.
    if (is_from_out_of_coins && type_ == kNeverBought && User::getInstance().level <= kBeginnerLevel) {
        offerPack(kTokenPack);
    }
    SpecialOffer::show();
}

// Also runs after a purchase and when the countdown reaches 0, so the tournament check follows
// each of these.
void FirstPurchaseDialog::hide() {
    leave([] { User::getInstance().checkShowTournament(); });
}

void FirstPurchaseDialog::onBuy() {
    PurchaseControl::getInstance().buy(item);
    hide();
}

/// Every other showing asks a plain yes or no; those between have a pulsing button and a corner cross.
void FirstPurchaseDialog::chooseButtons() {
    // The count rises when a dialog is built, not when it appears. The first reads 1, which is odd
    // and gives the plain pair; the second reads 2 and gives the pulsing button.
    const auto showing = app().preferences().getInteger(kShowCountKey, 1);
    app().preferences().setInteger(kShowCountKey, showing + 1);
    const bool plain = showing % 2 != 0;

    for (const char* name : {"accept", "reject"}) root->child(name)->setVisible(plain);
    for (const char* name : {"buynow", "cha"}) root->child(name)->setVisible(!plain);
    if (const auto trim = root->find("buynow2")) trim->setVisible(!plain);
    // Hidden here because the plain style hands no glow to the pulse, which would otherwise hide
    // it.
    const auto glow = root->child("buynow1");
    glow->setVisible(false);
    initEvents(*root->child<Button>(plain ? "accept" : "buynow"), root->child<Button>(plain ? "reject" : "cha"),
               plain ? nullptr : glow, "buynow3");
}

void FirstPurchaseDialog::chooseTitle() {
    // Not every layout has this second title. Without it "sps" stays whatever the type; with it,
    // type 1 keeps "sps" and other types keep "biaoti2".
    const auto comeBackTitle = content_->find("biaoti2");
    if (!comeBackTitle) return;
    (type_ == kNeverBought ? comeBackTitle : content_->child("sps"))->setVisible(false);
}

void FirstPurchaseDialog::addLabels() {
    const bool shifted = LoginControl::getInstance().saleName() == kShiftedSale;
    // For the shifted sale the coins move from x 50 to 80, and the price and its stroke move by
    // the same 30, which keeps them aligned. The countdown does not move.
    const Vec2 shift{shifted ? kLabelShift : 0, 0};
    if (const auto title = content_->child("sps"); shifted) title->setPositionX(title->position().x + kTitleShift);

    coinLabel_ = content_->add(FONTS::create(30), kCoinsAt + shift);
    coinLabel_->setName("coins");
    coinLabel_->setScale(0.7F);
    priceLabel_ = content_->add(FONTS::create(12, "", 24), kPriceAt + shift);
    priceLabel_->setName("price");
    priceLabel_->setAnchor({0, 0.5F});
    content_->add(create<Sprite>("firstPuchase/xian.png"), kStrokeAt + shift);
    startCountdown(content_->add(FONTS::create(2), kTimeAt), duration_, Clock::minutes);
}

int FirstPurchaseDialog::choosePack() const {
    const auto now = director().wallTime();
    // Without a registration time the age is 0, which leads to the usual pack.
    const auto age = now - User::getInstance().registerTime.value_or(now);
    // The limit is exclusive: a type 1 player gets the token pack after 85 hours, but not at
    // exactly 84. Type 2 gets the usual pack at any age.
    return type_ == kNeverBought && age > kLongHoldOut ? kTokenPack : kUsualPack;
}

// May run twice, in the constructor and again on showing, so it replaces everything that depends
// on the pack.
void FirstPurchaseDialog::offerPack(int pack) {
    item = productId(PURCHASE_ITEM_PREFIX(), FIRST_PURCHASE_COINS(pack), FIRST_PURCHASE_PRICE_STR(pack));
    coinLabel_->setString(FONTS::commas(FIRST_PURCHASE_COINS(pack)));
    priceLabel_->setString(
        fmt::format("Was ${:.2f} now ${:.2f}", FIRST_PURCHASE_FORMERPRICE(pack), FIRST_PURCHASE_PRICE(pack)));
    // The discount tags are named by their percentage; the one that equals the pack's discount
    // shows and the rest are hidden.
    for (const auto& tag : content_->child("biaoqian1")->children()) {
        tag->setVisible(tag->name() == std::to_string(FIRST_PURCHASE_OFF(pack)));
    }
}

}  // namespace valtoria
