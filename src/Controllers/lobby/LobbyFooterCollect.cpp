/*
 * Pays out the free bonuses: a regular one straight from the tap, a mega one through a pick dialog
 * and then a result dialog. Coins enter the user's balance silently first and fly to the header
 * afterwards, so the animation only shows a credit already made. For the regular cycle the flight
 * also sets the moment before which handleBonus in the other half of this class holds back the
 * next state. A bought extra mega bonus runs through the same dialogs but stands outside that
 * cycle.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/Director.h"
#include "src/Commands.h"
#include "src/Common/Music.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/PurchaseVerifyReply.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/common/Scene.h"
#include "src/UI/lobby/Instruction.h"
#include "src/UI/lobby/LobbyFooter.h"
#include "src/UI/lobby/MegaBonusDialog.h"
#include "src/UI/lobby/MegaBonusSubmitDialog.h"
#include "src/UI/play/Header.h"
#include "src/UI/store/TopOffDialog.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr Vec2 kCoinsLeaveFrom{400, 60};
/// The next state shows this long before the coins land, and the follow-up this long after.
constexpr Seconds kStateLead = 0.2s;
constexpr Seconds kFollowUpDelay = 0.3s;
constexpr int kTutorialTheme = 0;

/// Flies coins that have been credited silently. Gives the time until they land.
Seconds flyCredit(Vec2 from, Coins amount, Handle<Node> carrier = {}) {
    // The amount is already in the balance, so the flight starts from the balance without it: 1500
    // after a credit of 500 starts from 1000. Without a header nothing flies and the wait is 0.
    const User& user = User::getInstance();
    return user.header ? user.header->flyCoins(from, user.coins - amount, amount, std::move(carrier)) : 0s;
}

}  // namespace

void LobbyFooterControl::collectBonus() {
    // `specialBonus` stays set after collecting, so a second tap before the next state would
    // credit it again.
    ui->setBonusTouchable(false);
    if (megaBonusMultiple_) {
        // Only the multiple is known here; showMegaBonusSubmitDialog fills in the other figures
        // when the pick closes.
        showMegaBonus({.multiple = *megaBonusMultiple_});
    } else {
        collectRegularBonus();
    }
}

void LobbyFooterControl::collectRegularBonus() {
    // The value on the bar wins over a fresh one, so the player gets what was shown. It must be
    // read before stopTickers, which clears it.
    const Coins early = earlierEarlyBirdBonus_.value_or(getCurrentEarlyBirdBonus());
    const Coins credit = sumOf(specialBonus.value_or(0), early);
    kovi::qelt().send(COLLECT_SPECIAL_BONUS, {{"special_early_bird_bonus", early}});
    stopTickers();
    earlyBird_.reset();
    ui->stopRoll();
    User::getInstance().addCoins(credit, Credit::silent);

    const Seconds landing = ui->stopJumpingCoins();
    // The capture calls prepareFollowUp at the tap, not after the wait, so the tutorial's pointer
    // hides at once.
    kovi::later(landing, *this, [this, credit, landing, followUp = prepareFollowUp()] {
        const Seconds flight = flyCredit(kCoinsLeaveFrom, credit);
        holdNextState(landing + flight);
        if (followUp) kovi::later(landing + flight + kFollowUpDelay, *this, followUp);
    });
}

/// What comes after the regular bonus: the tutorial's next step, or an offer to whoever has played.
Callback LobbyFooterControl::prepareFollowUp() const {
    Callback followUp;
    if (User::getInstance().exp > 0) {
        const auto offer = create<TopOffDialog>();
        // `held` shares ownership of the dialog, which keeps it alive until the callback has run
        // or is dropped.
        followUp = [offer, held = offer->shared_from_this()] { offer->show(); };
    }
    // The tutorial takes precedence and replaces an offer prepared above.
    if (const auto pointer = Instruction::instance()) {
        pointer->hide();
        followUp = [] { LobbyThemeControl::getInstance().openTheme(kTutorialTheme); };
    }
    return followUp;
}

void LobbyFooterControl::holdNextState(Seconds untilCoinsLand) {
    // With the clock at 100 s and 1.5 s to go, the next state may show from 101.3 s.
    refreshBonusTimeDelay_ = director().now() + untilCoinsLand - kStateLead;
}

Handle<Node> LobbyFooterControl::showMegaBonus(const MegaBonusData& data) {
    const auto pick = create<MegaBonusDialog>(*this, data);
    pick->show();
    return pick;
}

void LobbyFooterControl::onExtraMegaBonus(const PurchaseVerifyReply& reply) {
    // The verdict on a receipt that the server has seen before brings no figures, and no second bonus.
    if (!reply.special_base_bonus && !reply.special_early_bird_bonus && !reply.special_mega_multiple) return;
    // Missing sums count as 0 and missing multipliers as 1, so they leave the total unchanged.
    extraMegaBonusData = {.specialBonus = reply.special_base_bonus.value_or(0),
                          .early = reply.special_early_bird_bonus.value_or(0),
                          .vipMutiple = reply.vip_multiplier.value_or(1),
                          .multiple = reply.special_mega_multiple.value_or(1),
                          .isExtra = true};
    extraBuyer_ = User::getInstance().user_id;
    if (ui) showExtraMegaBonus();
}

void LobbyFooterControl::showExtraMegaBonus() {
    // An extra bought under another account is dropped, not handed to whoever is logged in now.
    if (extraBuyer_ != User::getInstance().user_id) extraMegaBonusData.reset();
    // A pick left in a scene that is no longer the current one does not count as open, so the
    // bonus can be offered again.
    const bool isOpen = extraPick_ && extraPick_->parent().get() == kovi::scene().get();
    if (extraMegaBonusData && !isOpen) extraPick_ = showMegaBonus(*extraMegaBonusData);
}

void LobbyFooterControl::showMegaBonusSubmitDialog(const MegaBonusData& picked) {
    User& user = User::getInstance();
    MegaBonusData data = picked;
    if (data.isExtra) {
        // Cleared before the credit, so that one purchase cannot open a second pick.
        extraMegaBonusData.reset();
    } else {
        data.specialBonus = specialBonus.value_or(0);
        // Read as the pick closes, so the early bird has gone on falling while it was open.
        data.early = getCurrentEarlyBirdBonus();
        data.vipMutiple = VIP_MEGABONUS_MULTIPLIER(user.vip_level);
    }
    user.addCoins(data.totalBonus(), Credit::silent);
    create<MegaBonusSubmitDialog>(*this, data)->show();
    kovi::playMusic("game7");
}

// Credits nothing: showMegaBonusSubmitDialog has done that. This flies the coins and reports the
// figures.
void LobbyFooterControl::collectMegaBonus(const Node& button, const MegaBonusData& data, bool buy) {
    const Seconds flight = flyCredit(button.worldPosition(), data.totalBonus(), button.parent());
    if (data.isExtra) {
        kovi::qelt().send(COLLECT_EXTRA_MEGA_BONUS, Json::object());
    } else {
        // Set before the request goes out, so the reply's state finds the hold in place. An extra
        // leaves the countdown alone and needs none.
        holdNextState(flight);
        kovi::qelt().send(COLLECT_SPECIAL_BONUS, {{"special_base_bonus", data.specialBonus},
                                                  {"special_early_bird_bonus", data.early},
                                                  {"vip_multiplier", data.vipMutiple}});
    }
    if (!buy) return;
    kovi::later(flight, *this, [] { PurchaseControl::getInstance().buy(PurchaseControl::megaBonusProduct()); });
}

void LobbyFooterControl::collectDailyBonus() {
    kovi::qelt().send(COLLECT_DAILY_BONUS, Json::object());
}

}  // namespace valtoria
