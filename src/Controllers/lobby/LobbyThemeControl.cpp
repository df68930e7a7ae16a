#include "src/Controllers/lobby/LobbyThemeControl.h"

#include "src/App.h"
#include "src/Common/Music.h"
#include "src/Model/User.h"

namespace valtoria {

LobbyThemeControl& LobbyThemeControl::getInstance() {
    return app().instance<LobbyThemeControl>();
}

void LobbyThemeControl::onEnterLobby(const std::vector<LobbyThemeEntry>& entries) {
    themes_.clear();
    themeIDs.clear();
    unlockThemeIDS.clear();
    commingThemeIDS.clear();
    for (const LobbyThemeEntry& entry : entries) {
        themes_[entry.theme_id] = entry;
        themeIDs.push_back(entry.theme_id);
        if (entry.state == ThemeState::comingSoon) {
            commingThemeIDS.push_back(entry.theme_id);
        } else if (entry.need_level > User::getInstance().level) {
            unlockThemeIDS.push_back(entry.theme_id);
        }
    }
}

std::optional<LobbyThemeEntry> LobbyThemeControl::getThemeData(int themeId) const {
    const auto found = themes_.find(themeId);
    return found == themes_.end() ? std::nullopt : std::optional(found->second);
}

void LobbyThemeControl::unlockTheme(int themeId) {
    if (themes_.contains(themeId)) themes_[themeId].enable = true;
}

void LobbyThemeControl::unlockThemeStar(int themeId, int stars) {
    if (themes_.contains(themeId)) themes_[themeId].super_stars = stars;
}

void LobbyThemeControl::enterTheme(int /*themeId*/) {}

void LobbyThemeControl::openTheme(int themeId) {
    kovi::stopAllSound();
    enterTheme(themeId);
}

}  // namespace valtoria
