#include "src/Controllers/lobby/LobbyControl.h"

#include "src/App.h"
#include "src/Commands.h"
#include "src/Common/Music.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Network/Socket.h"
#include "src/UI/lobby/LobbyScene.h"

namespace valtoria {
namespace {

std::vector<LobbyThemeEntry> readThemes(const Field& themeInfo) {
    std::vector<LobbyThemeEntry> entries;
    const std::size_t count = themeInfo.members().size();
    for (std::size_t position = 1; position <= count; ++position) {
        const Field entry = themeInfo[std::to_string(position)];
        if (entry.isObject()) entries.push_back(entry.as<LobbyThemeEntry>());
    }
    return entries;
}

}  // namespace

LobbyControl& LobbyControl::getInstance() {
    return app().instance<LobbyControl>();
}

LobbyControl::LobbyControl() {
    kovi::qelt().registerCmd(ENTER_LOBBY, *this, [](const Field& reply) {
        LobbyThemeControl& themes = LobbyThemeControl::getInstance();
        themes.onEnterLobby(readThemes(reply["theme_info"]));
        LoginControl::getInstance().onLoginData(themes.themeIDs, themes.unlockThemeIDS, themes.commingThemeIDS);
    });
}

void LobbyControl::sendcmd() {
    kovi::qelt().send(ENTER_LOBBY);
}

void LobbyControl::initScene(std::string_view from) {
    kovi::stopAllSound();
    fromScene = from;
    const auto scene = create<LobbyScene>();
    scene->run();
    kovi::setScene(*scene);
}

void LobbyControl::unlockTheme(int themeId) {
    LobbyThemeControl::getInstance().unlockTheme(themeId);
}

void LobbyControl::unlockThemeStar(int themeId, int stars) {
    LobbyThemeControl::getInstance().unlockThemeStar(themeId, stars);
}

void LobbyControl::setSpecialBaseBonus(std::optional<Coins> amount) {
    LobbyFooterControl::getInstance().setSpecialBaseBonus(amount);
}

}  // namespace valtoria
