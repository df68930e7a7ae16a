#pragma once

#include <gmock/gmock.h>

#include "native/storage/Preferences.h"
#include "src/Model/User.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/store/OfferDialog.h"
#include "tests/support/Game.h"

namespace valtoria {

inline constexpr int kLong = 10;

/// A game that can be brought to a lobby with nothing in the way.
class Lobby : public Game {
public:
    using Game::Game;

    /// Logs in without a wheel, and clears away the greeting once the pages have faded in.
    void arrive() {
        server.patch("enter_lobby", {{"total_bonus", nullptr}});
        app().preferences().setBool("isNewUser", false);
        enterLobby();
        settle();
    }

    void settle() {
        advance(1s);
        for (const auto& offer : all<OfferDialog>()) offer->removeFromParent();
        frame();
    }

    Coins coins() const { return User::getInstance().coins; }
    Coins ledger() { return server.core().ledger().coins; }
};

}  // namespace valtoria
