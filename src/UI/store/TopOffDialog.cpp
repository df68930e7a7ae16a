/*
 * Shows one top-off pack and buys it when the player accepts. The constructor takes the next pack,
 * keeps its item for onBuy() and fills one of two layouts by the sale's name: the usual one gets
 * new labels at fixed places, the special one has its own text nodes filled. Both ways end in
 * addUrgency(), which adds the countdown and the number of packs left.
 */
#include "src/UI/store/TopOffDialog.h"

#include "src/App.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/TopOffPack.h"

namespace valtoria {
namespace {

constexpr auto kDuration = 60s;
constexpr int kMostPacksLeft = 5;
/// The layout of this sale has text nodes of its own.
constexpr std::string_view kSpecialSale = "20150701";

// A percent or price with a digit less is shifted, so that it stays next to its caption.
constexpr Vec2 kPercentAt{42, 84};
constexpr Vec2 kCoinsAt{70, 22};
constexpr Vec2 kPriceAt{112, -30};
constexpr Vec2 kTimeAt{12, -76};
constexpr Vec2 kStockAt{160, -76};
constexpr Vec2 kShortTextShift{-8, 0};

std::string percentText(const TopOffPack& pack) {
    return std::to_string(pack.percent) + "%";
}

// Shrinks long amounts in steps: 2,500,000,000 lies between one and ten billion and gets 0.8,
// while anything under 100,000,000 keeps its size.
float scaleOfSpecialCoins(Coins coins) {
    if (coins >= 10'000'000'000) return 0.7F;
    if (coins >= 1'000'000'000) return 0.8F;
    return coins >= 100'000'000 ? 0.9F : 1;
}

}  // namespace

void TopOffDialog::ctor() {
    CCSNode::ctor("topoff/topoff.csb");
    root = node->child("tu");
    initEvents(*root->child<Button>("Button_1"), root->child<Button>("Button_2"), root->child("buynow"));

    const TopOffPack pack = TopOffPack::next();
    item = pack.item;
    if (LoginControl::getInstance().saleName() == kSpecialSale) {
        fillSpecialLayout(pack);
    } else {
        addLabels(pack);
    }
}

void TopOffDialog::onBuy() {
    hide();
    PurchaseControl::getInstance().buy(item);
    TopOffPack::resetShowCount();
}

void TopOffDialog::addLabels(const TopOffPack& pack) {
    const auto addText = [this](const char* name, int font, const std::string& text, Vec2 at, float scale) {
        const auto label = root->add(FONTS::create(font, text), at);
        label->setName(name);
        label->setScale(scale);
    };
    const std::string coins = FONTS::commas(pack.coins);
    addText("percent", 20, percentText(pack), pack.percent < 100 ? kPercentAt - kShortTextShift : kPercentAt, 0.56F);
    // The scale falls as the text grows, commas included: "1,000,000" has 9 characters and gets 8
    // / 10 * 0.5 = 0.4.
    addText("coins", 13, coins, kCoinsAt, 8 / static_cast<float>(coins.size() + 1) * 0.5F);
    addText("price", 30, COIN_PARSER(pack.price), pack.price < 10 ? kPriceAt + kShortTextShift : kPriceAt, 0.5F);
    addUrgency(kTimeAt, kStockAt);
}

void TopOffDialog::fillSpecialLayout(const TopOffPack& pack) {
    setText("tu/benfit", percentText(pack));
    const auto coins = setText("tu/get", FONTS::commas(pack.coins));
    coins->setScale(coins->scale().x * scaleOfSpecialCoins(pack.coins));
    setText("tu/pay", COIN_PARSER(pack.price));
    // The nodes "in" and "left" mark the places. They are children of root, where the new labels
    // go too, so their positions fit unchanged.
    addUrgency(root->child("in")->position(), root->child("left")->position());
}

void TopOffDialog::addUrgency(Vec2 timeAt, Vec2 stockAt) {
    startCountdown(root->add(FONTS::create(29), timeAt), kDuration, Clock::hours);
    // A random draw for each dialog, not a count of real stock.
    const int packsLeft = director().random().between(1, kMostPacksLeft);
    root->add(FONTS::create(29, std::to_string(packsLeft)), stockAt)->setName("packsLeft");
}

}  // namespace valtoria
