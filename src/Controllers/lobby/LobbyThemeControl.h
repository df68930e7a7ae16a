#pragma once

#include <map>
#include <optional>
#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/LobbyThemeEntry.h"

namespace valtoria {

/// The lobby's theme list, and the way into a theme.
class LobbyThemeControl : public Tracked {
public:
    static LobbyThemeControl& getInstance();

    /// Takes the entries of an "enter_lobby" reply, in lobby order.
    void onEnterLobby(const std::vector<LobbyThemeEntry>& entries);
    /// None for a theme that the last reply did not list.
    std::optional<LobbyThemeEntry> getThemeData(int themeId) const;

    void unlockTheme(int themeId);
    void unlockThemeStar(int themeId, int stars);

    /// Leaves for the theme's play scene.
    void enterTheme(int themeId);
    /// Opens a theme from outside the lobby.
    void openTheme(int themeId);

    std::vector<int> themeIDs;
    /// The themes that are still locked.
    std::vector<int> unlockThemeIDS;
    std::vector<int> commingThemeIDS;
    /// Set when a theme is entered from the gift chooser; the spin controller reads and clears it.
    bool from_gift_to_theme = false;

private:
    std::map<int, LobbyThemeEntry> themes_;
};

}  // namespace valtoria
