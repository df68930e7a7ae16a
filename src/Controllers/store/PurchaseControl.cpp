/*
 * Takes a purchase from the store to the server and applies the answer. `buy` starts it,
 * `paymentCallback` passes the receipt on, and `oncmd` credits the player once the server has
 * verified it. There may be no store at all, so `iap_` is checked before each use.
 */
#include "src/Controllers/store/PurchaseControl.h"

#include <nlohmann/json.hpp>

#include "src/App.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/events/EventControl2.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Controllers/store/ADSControl.h"
#include "src/Model/PurchaseVerifyReply.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/SlotsCommon.h"
#include "src/Utils/Log.h"
#include "src/plugins/Plugins.h"
#include "src/plugins/StoreWrapper.h"

namespace valtoria {

constexpr std::string_view IAB_VERIFY = "iab_verify";

PurchaseControl& PurchaseControl::getInstance() {
    return app().instance<PurchaseControl>();
}

PurchaseControl::PurchaseControl() : iap_(plugins::store()) {
    kovi::qelt().registerCmd<PurchaseVerifyReply>(IAB_VERIFY, *this, [this](const auto& reply) { oncmd(reply); });
}

std::string PurchaseControl::megaBonusProduct() {
    return PURCHASE_ITEM_PREFIX() + "megabonus";
}

void PurchaseControl::onLogin() {
    if (iap_) iap_->reportUnconsumed();
}

void PurchaseControl::buy(const std::string& productId, Callback onPaid, const std::string& payloadPrefix) {
    callback_ = std::move(onPaid);
    if (iap_) iap_->buy(productId, payloadPrefix);
}

void PurchaseControl::paymentCallback(int code, const std::string& receipt) {
    if (code != 0) return log::d("purchase not paid", code);
    kovi::qelt().send(IAB_VERIFY, receipt);
    // The callback runs on payment, before the verdict. Emptying the member first makes it run
    // once only, and lets it call `buy` without losing the new callback.
    if (const Callback onPaid = std::exchange(callback_, {})) onPaid();
}

void PurchaseControl::oncmd(const PurchaseVerifyReply& reply) {
    // A refused purchase stops here: it is neither consumed nor credited.
    if (!reply.isVerified()) return log::i("failed to verify purchase");
    // Google Play consumes by product, so a reminder would use up a later purchase that the server has yet to hear of.
    if (iap_ && !reply.reminder) iap_->oncmd(reply);
    // The mega bonus is settled by the footer alone, so it skips the steps below and does not end
    // the videos.
    if (reply.productId == megaBonusProduct()) return LobbyFooterControl::getInstance().onExtraMegaBonus(reply);

    // After this update the machine's cached results are dropped, except one that a running spin
    // still waits for; the next request then names the first dropped index.
    User::getInstance().onPurchaseVerified(reply);
    // The machine may lie under a pick game's scene, whose header also opens the store.
    if (const auto table = EventControl::getInstance().themeCtl) table->cleanCacheSpins();
    if (reply.event && reply.event->event == EventControl2::kId) EventControl::getInstance().showCollect(*reply.event);
    ADSControl::getInstance().onPurchase();
}

}  // namespace valtoria
