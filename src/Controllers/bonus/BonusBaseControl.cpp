/*
 * Takes a dealt pick game from its start panel to the payout. showStartDialog opens the panel, and
 * a click there makes the scene. onBonusGameFinished keeps the win and shows the result panel,
 * whose click leads to exit. That credits the win, or leaves it to the free spins, and calls
 * finish after a delay. The stored callback runs at most once, whichever way the game ends.
 */
#include "src/Controllers/bonus/BonusBaseControl.h"

#include <nlohmann/json.hpp>

#include "src/Commands.h"
#include "src/Common/Fonts.h"
#include "src/Common/Music.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/UI/bonus/BonusScene.h"
#include "src/UI/play/Header.h"

namespace valtoria {
namespace {

/// While the coins fly the result panel stays, and the spin goes on a little before it has left.
constexpr Seconds kPanelStays = 3s;
constexpr Seconds kSpinWaits = 2s;

}  // namespace

std::string pickGameFile(const Theme& theme, std::string_view layout) {
    return layout.empty() ? "" : theme.getPic(fmt::format("bonusgame/{}", layout));
}

std::vector<std::string> pickGameFiles(const Theme& theme) {
    const auto& trio = theme.info().bonusUI;
    if (!trio) return {};
    std::vector<std::string> files;
    // An empty layout name is skipped here, since pickGameFile would turn it into an empty path.
    for (const std::string_view layout : {trio->layouts.dialog, trio->layouts.scene, trio->layouts.reveal}) {
        if (!layout.empty()) files.push_back(pickGameFile(theme, layout));
    }
    for (const int font : trio->layouts.fonts) files.emplace_back(FONTS::file(font));
    for (const std::string_view font : trio->layouts.ownFonts) files.push_back(theme.getPic(font));
    return files;
}

void BonusBaseControl::ctor(ThemeControl& control, BonusGameRecord record, std::function<void(Coins)> callback) {
    themeCtl = &control;
    data = std::move(record);
    callback_ = std::move(callback);
}

Theme& BonusBaseControl::theme() const {
    return *themeCtl->theme;
}

const BonusUI& BonusBaseControl::BonusUIList() const {
    const auto& trio = theme().info().bonusUI;
    // Throws where pickGameFiles just returns nothing, so check info().bonusUI before starting a
    // game, as BonusResume does.
    if (!trio) throw std::logic_error(fmt::format("theme {} has no pick game", theme().themeid));
    return *trio;
}

BonusBaseDialog& BonusBaseControl::getDialog() {
    if (!dialog) dialog = BonusUIList().dialog(*this);
    return *dialog;
}

void BonusBaseControl::showStartDialog() {
    getDialog().show(BonusPanel::start, data.count);
}

void BonusBaseControl::onDialogClick(BonusPanel panel, Node& button) {
    if (panel == BonusPanel::result) return exit(button);
    // A second click on the start panel stops here. Otherwise it would build another scene over
    // the running one.
    if (std::exchange(hasStartedScene_, true)) return;
    kovi::playMusic("game2");
    startBonusScene();
}

void BonusBaseControl::startBonusScene() {
    scene = BonusUIList().scene(*this);
    scene->show();
}

void BonusBaseControl::onBonusGameFinished(Coins win) {
    ret_ = win;
    getDialog().show(BonusPanel::result, win);
}

void BonusBaseControl::save() const {
    LoginControl::getInstance().saveBonus(theme().themeid, data);
}

void BonusBaseControl::report(Coins win) const {
    Json message{{"bonus_game_coins", win}};
    // The id is optional in the record. Without one the message carries the coins alone.
    if (data.bonus_game_id) message["bonus_game_id"] = *data.bonus_game_id;
    kovi::qelt().send(COLLECT_BONUS_GAME_COINS, message);
}

bool BonusBaseControl::joinsFreeSpins() const {
    return theme().inFreeSpins();
}

void BonusBaseControl::exit(Node& button) {
    // Guards the payment: a second click on the result panel would credit ret_ again.
    if (std::exchange(isHiding_, true)) return;
    Seconds wait = BonusBaseDialog::kExitDuration;
    if (joinsFreeSpins()) {
        dialog->exit();
    } else {
        User& user = User::getInstance();
        // Must come before addCoins, because the flight is given the balance without the win. With
        // 1000 coins and a win of 200 it gets 1000 and 200.
        if (user.header) user.header->flyCoins(button.worldPosition(), user.coins, ret_, button.parent());
        user.addCoins(ret_, Credit::silent);
        dialog->after(kPanelStays, [&leaving = *dialog] { leaving.exit(); });
        // The callback comes kExitDuration + 2 s after the click, while the panel only starts to
        // leave at 3 s.
        wait += kSpinWaits;
    }
    theme().after(wait, bound(*this, [this] { finish(ret_); }));
}

void BonusBaseControl::finishUnpaid() {
    finish(0);
}

void BonusBaseControl::finish(Coins win) {
    // The callback is taken out before it is called, so a further finish, even from inside it,
    // does nothing.
    if (const auto callback = std::exchange(callback_, nullptr)) callback(win);
}

}  // namespace valtoria
