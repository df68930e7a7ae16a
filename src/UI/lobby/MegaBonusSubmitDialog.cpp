/*
 * Shows how the bonus adds up and sends the player's choice to the footer controller. Construction
 * loads the controls and fills in the figures; either button then leads to submit, which locks
 * both, starts the collection and closes the dialog after a pause.
 */
#include "src/UI/lobby/MegaBonusSubmitDialog.h"

#include "src/Common/Music.h"
#include "src/Common/NodeTools.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/Model/User.h"
#include "src/UI/lobby/VIPDialog.h"

namespace valtoria {
namespace {

constexpr FrameRange kOpening{0, 15};
constexpr double kOpeningSpeed = 0.5;
/// The dialog stays this long, for the coins to fly.
constexpr Seconds kLingerTime = 3s;

}  // namespace

void MegaBonusSubmitDialog::ctor(LobbyFooterControl& ctl, const MegaBonusData& data) {
    ctl_ = &ctl;
    data_ = data;
    setName("MegaBonusSubmitDialog");
    CCSNode::ctor("megabonus/dialog/dialog.csb");
    showFigures();
    // An extra bonus offers no further purchase, so collect moves to the midpoint of the two
    // buttons: with them at x 300 and 500 it would stand at 400. Both handles are set in
    // loadControls, which must have run by now as part of CCSNode::ctor.
    if (!data.isExtra) return;
    buy_->setVisible(false);
    collect_->setPosition(kovi::getMidPoint(collect_->position(), buy_->position()));
}

void MegaBonusSubmitDialog::loadControls() {
    collect_ = addTouchEvent("tuo/collect", [this] { submit(false); });
    buy_ = addTouchEvent("tuo/buy", [this] { submit(true); });
    addTouchEvent("tuo/about", [] {
        // The user is read at the moment of the touch, so the VIP dialog shows the level and
        // points of that time.
        const User& user = User::getInstance();
        create<VIPDialog>(user.vip_level, user.vip_points)->show();
    });
}

void MegaBonusSubmitDialog::showFigures() {
    setText("tuo/base", COIN_PARSER(data_.baseBonus()));
    setText("tuo/vipMutiple", FONTS::commas(data_.vipMutiple));
    setText("tuo/multiple", FONTS::commas(data_.multiple));
    setText("tuo/total", COIN_PARSER(data_.totalBonus()));
    setText("tuo/vipLevel", std::to_string(User::getInstance().vip_level));
}

void MegaBonusSubmitDialog::show() {
    showMask(0s);
    addToScene();
    runTimeLine(kOpening, false, kOpeningSpeed);
}

void MegaBonusSubmitDialog::submit(bool buy) {
    // Both buttons are switched off before the request, so that one dialog submits once.
    for (const auto& button : {collect_, buy_}) {
        button->setTouchEnabled(false);
        button->setZOrder(1);
    }
    // The pressed button goes along as a node, next to the flag that says whether to buy.
    ctl_->collectMegaBonus(buy ? *buy_ : *collect_, data_, buy);
    after(kLingerTime, [this] {
        hide();
        kovi::playMusic("game0");
    });
}

}  // namespace valtoria
