#pragma once

#include <gmock/gmock.h>

#include "native/OfflinePlatform.h"
#include "src/Model/User.h"
#include "src/UI/store/StoreDialog.h"
#include "tests/support/Game.h"

namespace valtoria {

inline constexpr int kSecondsPerDay = 86'400;

/// A game with the steps of shopping.
class Shop : public Game {
public:
    using Game::Game;

    static User& user() { return User::getInstance(); }
    server::Ledger ledger() { return server.core().ledger(); }

    /// Logs in, with these fields set in the reply, and goes to an empty scene.
    void enterAs(Json login) {
        server.patch("login", std::move(login));
        enterEmptyScene();
    }

    /// Shows a new dialog and waits until it has opened.
    template <class Dialog, class... Args>
    Handle<Dialog> open(Args... args) {
        const auto dialog = create<Dialog>(args...);
        dialog->show();
        advance(0.5s);
        return dialog;
    }

    /// Taps a buy button, answers the platform's sheet, and waits for what follows.
    void pay(std::string_view button, const std::string& answer = "confirm") {
        tapWhenReady(button);
        tapWhenReady("sheet/" + answer);
        advance(1s);
    }

    /// Both sides hold that many coins more than a new player, and agree on the VIP state.
    void expectGained(Coins coins) {
        EXPECT_EQ(user().coins, 100'000 + coins);
        EXPECT_EQ(ledger().coins, 100'000 + coins);
        EXPECT_EQ(user().vip_points, ledger().vipPoints);
        EXPECT_EQ(user().vip_level, ledger().vipLevel);
    }
};

}  // namespace valtoria
