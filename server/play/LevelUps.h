#pragma once

#include "server/Server.h"

namespace server {

/// Raises the level of `account` (the stored one or a copy) to what its experience has reached, and gives a record
/// for each level. Their bonuses are the caller's to credit.
Json levelUp(Server& server, const Session& session, Account& account);

}  // namespace server
