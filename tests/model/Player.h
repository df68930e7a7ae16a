#pragma once

#include "src/Model/LoginReply.h"
#include "src/Model/User.h"
#include "tests/support/Game.h"

namespace valtoria {

/// A logged-in player on an empty scene.
class Player : public testing::Test {
protected:
    Player() { game.enterEmptyScene(); }

    /// Hands the model a plain login reply with these fields changed.
    static void logIn(const Json& fields) {
        Json reply{{"user_id", 42}, {"level", 1}, {"experience", 0}, {"coins", 1000}, {"bet_per_line", {10, 20}}};
        reply.merge_patch(fields);
        user().onLogin(Field(reply).as<LoginReply>());
    }

    static User& user() { return User::getInstance(); }

    Game game;
};

}  // namespace valtoria
