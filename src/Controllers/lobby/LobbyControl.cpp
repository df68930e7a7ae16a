/*
 * Takes the player from the server's lobby reply into a dressed lobby with at most one chosen
 * greeting path. The reply fills the theme and footer controls and then reports the themes to
 * LoginControl. Once the scene calls loadUI, the themes load at once, and a short timer dresses
 * the rest and picks the greeting. The greeting depends on fromScene, which initScene has to set
 * before the scene runs.
 */
#include "src/Controllers/lobby/LobbyControl.h"

#include <nlohmann/json.hpp>

#include "native/storage/Preferences.h"
#include "src/App.h"
#include "src/Commands.h"
#include "src/Common/Music.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/lobby/DailyBonusDialog.h"
#include "src/UI/lobby/LobbyFooter.h"
#include "src/UI/lobby/LobbyMain.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/lobby/WelComeDialog.h"
#include "src/UI/play/Header.h"
#include "src/UI/store/HappyHourIcon.h"
#include "src/UI/store/OfferDialog.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr Seconds kEntryDelay = 0.05s;
constexpr Seconds kFooterDelay = 0.1s;
constexpr Seconds kDialogDelay = 0.5s;
constexpr Vec2 kSaleIconPlace{732, 305};
constexpr const char* kIsNewUser = "isNewUser";

bool isNewPlayer() {
    // Progress and coins must both be untouched. The stored flag counts as true until greetPlayer
    // clears it, so the welcome does not return for a player who has yet to earn anything.
    const User& user = User::getInstance();
    return user.exp == 0 && user.coins == NEW_USER_DEFAULT_COINS && app().preferences().getBool(kIsNewUser, true);
}

}  // namespace

LobbyControl& LobbyControl::getInstance() {
    return app().instance<LobbyControl>();
}

LobbyControl::LobbyControl() : main(LobbyThemeControl::getInstance()), footer(LobbyFooterControl::getInstance()) {
    kovi::qelt().registerCmd(ENTER_LOBBY, *this, [this](const Field& reply) { onEnterLobby(reply); });
}

void LobbyControl::sendcmd() {
    kovi::qelt().send(ENTER_LOBBY, Json::object());
}

void LobbyControl::onEnterLobby(const Field& reply) {
    // Whatever part cannot be read is left out, so that the loading gate still fills.
    main.onEnterLobby(readThemeInfo(reply["theme_info"]));
    // Read into a local first, so a reply that fails halfway does not reach the footer.
    FreeBonusState bonuses;
    if (readOrLog("enter_lobby bonuses", [&] { reply.into(bonuses); })) footer.onFreeBonusState(bonuses);
    // Must follow main.onEnterLobby, which takes in the theme info of this reply.
    LoginControl::getInstance().onLoginData(main.themeIDs, main.unlockThemeIDS, main.commingThemeIDS);
}

void LobbyControl::initScene(std::string_view from) {
    kovi::stopAllSound();
    fromScene = from;
    const auto scene = create<LobbyScene>();
    scene->run();
    kovi::setScene(*scene);
}

void LobbyControl::loadUI(LobbyScene& scene) {
    ui = &scene;
    main.loadUI();
    kovi::later(kEntryDelay, scene, [this] {
        dressLobby();
        greetPlayer();
    });
}

void LobbyControl::dressLobby() {
    if (const auto header = User::getInstance().header) header->enterLobby();
    footer.loadUI();
    if (const auto bar = footer.ui) kovi::later(kFooterDelay, bar.get(), &LobbyFooter::showEnterAnimation);
    showSaleIcon();
    // Runs before greetPlayer asks for a start dialog. EventControl5, for one, offers a waiting
    // reward here and removes its event, so that the ended sale is not greeted as a new one.
    EventControl::getInstance().onEnterLobby();
}

void LobbyControl::greetPlayer() {
    if (fromScene == "PlayScene" || fromScene == "TourLobbyScene") {
        kovi::playMusic("game0");
        User::getInstance().checkShowTournament();
    } else if (isNewPlayer()) {
        app().preferences().setBool(kIsNewUser, false);
        // The branches exclude one another: a return from play gets music and the tournament
        // check, a new player the welcome. Otherwise a running event may open its dialog and call
        // showDialog as its continuation; if none does, showDialog runs directly.
        create<WelComeDialog>()->show();
    } else if (!EventControl::getInstance().tryShowEventStart([this] { showDialog(); })) {
        showDialog();
    }
}

void LobbyControl::showDialog() {
    footer.showExtraMegaBonus();
    User& user = User::getInstance();
    // Leaves before the daily data is taken, so the wheel stays available for a later call.
    if (user.exp == 0) return kovi::playMusic("game0");

    // Takes the data out, so the same daily bonus is not shown twice.
    if (const auto daily = std::exchange(footer.dailyBonusData, {})) {
        showSoon(create<DailyBonusDialog>(footer, *daily));
        if (user.tryTriggerHappyHour()) showSaleIcon();
    } else {
        kovi::playMusic("game0");
        showSoon(user.getSaleDialog(false, true));
    }
}

/// The timer holds the dialog, which so goes unseen if the lobby is left first.
template <class Dialog>
void LobbyControl::showSoon(Handle<Dialog> dialog) {
    kovi::later(kDialogDelay, *this, [dialog, held = dialog->shared_from_this()] { dialog->show(); });
}

void LobbyControl::showSaleIcon() {
    constexpr const char* kName = "saleIcon";
    const auto icon = User::getInstance().getSaleIcon();
    // Called on entry and again when happy hour starts, so the name check prevents a second icon
    // and a second count in iconCnt.
    if (!icon || !main.ui || main.ui->find(kName)) return;
    icon->setName(kName);
    main.ui->add(icon, kSaleIconPlace);
    ++main.ui->iconCnt;
}

void LobbyControl::onExit() {
    // Emptied before the events hear of the exit. From here on EventControl5 keeps an ended sale's
    // reward for the next entry instead of opening its dialog.
    ui = {};
    EventControl::getInstance().onExitLobby();
}

void LobbyControl::unlockTheme(int themeId) {
    main.unlockTheme(themeId);
}

void LobbyControl::unlockThemeStar(int themeId, int stars) {
    main.unlockThemeStar(themeId, stars);
}

void LobbyControl::setSpecialBaseBonus(std::optional<Coins> amount) {
    footer.setSpecialBaseBonus(amount);
}

}  // namespace valtoria
