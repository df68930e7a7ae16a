/*
 * Advertises the sale and opens the store from its button or from a tap on the picture itself.
 * Turning it down brings up the next offer instead, if there is one.
 */
#include "src/UI/store/PromotionDialog.h"

#include "src/Model/User.h"
#include "src/UI/store/StoreDialog.h"

namespace valtoria {

void PromotionDialog::ctor() {
    CCSNode::ctor("promotion/promotion.csb");
    root = node->child("tuo");
    initEvents(*root->child<Button>("Button_1"), root->child<Button>("Button_2"), root->child("buynow"));

    const auto onPicture = [this](Vec2 point) { return root->hits(point); };
    const auto release = [this, onPicture](const Touch& touch) {
        // The touch must also end on the picture, so sliding off it cancels the tap.
        if (onPicture(touch.position)) onBuy();
    };
    root->addTouchListener({.ended = release, .covers = onPicture});
}

void PromotionDialog::hide() {
    leave([] {
        if (const auto offer = User::getInstance().getSaleDialog(true)) offer->show();
    });
}

void PromotionDialog::onBuy() {
    // Captures nothing, because it runs when this dialog is already gone.
    leave([] { create<StoreDialog>()->show(); });
}

}  // namespace valtoria
