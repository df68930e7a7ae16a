#pragma once

#include <optional>
#include <string>

#include "src/Common/Prelude.h"

namespace valtoria {

class Field;
class LobbyFooterControl;
class LobbyScene;
class LobbyThemeControl;

/// The lobby's entry point: asks the server for the lobby, opens its scene, and decides what greets the player there.
class LobbyControl : public Tracked {
public:
    static LobbyControl& getInstance();
    LobbyControl();

    /// Sends "enter_lobby".
    void sendcmd();
    /// Opens a new lobby. `from` is "FacebookLoginScene" after a login, else "PlayScene" or "TourLobbyScene".
    void initScene(std::string_view from);

    /// The scene's nodes exist: runs the entry sequence.
    void loadUI(LobbyScene& scene);
    /// Brings up what waits for the player: a bought mega bonus, and the daily wheel or else an offer.
    void showDialog();
    void showSaleIcon();
    void onExit();

    void unlockTheme(int themeId);
    void unlockThemeStar(int themeId, int stars);
    void setSpecialBaseBonus(std::optional<Coins> amount);

    LobbyThemeControl& main;
    LobbyFooterControl& footer;
    /// Empty unless the lobby is showing.
    Handle<LobbyScene> ui;
    std::string fromScene;

private:
    void onEnterLobby(const Field& reply);
    void dressLobby();
    void greetPlayer();

    template <class Dialog>
    void showSoon(Handle<Dialog> dialog);
};

}  // namespace valtoria
