#pragma once

#include <optional>
#include <vector>

#include "server/accounts/Account.h"
#include "server/play/Seat.h"

namespace server {

/// What the server knows of one connection. A login starts it afresh.
struct Session {
    ConnectionId connection = 0;
    AccountId account = kNoAccount;
    std::string credentialHash;
    std::string package;       ///< The client's edition; its product ids begin with this and a dot.
    bool inLobby = false;      ///< The "enter_lobby" reply is out, so the client is ready for pushes.
    std::optional<Seat> seat;  ///< Where it plays, until the next entry or login, or a return to the tournaments.

    std::optional<Message> earlyEntry;  ///< Came before the login and waits for it.
    std::vector<Message> heldPushes;    ///< Wait for the lobby reply.
};

}  // namespace server
