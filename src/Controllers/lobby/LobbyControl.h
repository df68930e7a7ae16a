#pragma once

#include <optional>
#include <string>

#include "src/Common/Prelude.h"

namespace valtoria {

/// The lobby's entry point: asks the server for the lobby and opens its scene.
class LobbyControl : public Tracked {
public:
    static LobbyControl& getInstance();
    LobbyControl();

    /// Sends "enter_lobby".
    void sendcmd();
    /// Opens a new lobby. `from` is "FacebookLoginScene" after a login, else "PlayScene" or "TourLobbyScene".
    void initScene(std::string_view from);

    void unlockTheme(int themeId);
    void unlockThemeStar(int themeId, int stars);
    void setSpecialBaseBonus(std::optional<Coins> amount);

    std::string fromScene;
};

}  // namespace valtoria
