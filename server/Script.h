#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "server/accounts/Account.h"

namespace server {

/// A result that a test asked for: an honest spin with a feature, or an exact one.
struct ScriptedResult {
    std::string feature;
    Json exact;
};

/// What tests ask of the server and learn from it. None of it is stored.
struct Script {
    AccountId player = kNoAccount;  ///< Who logged in last.
    std::vector<std::function<void(Account&)>> setUps;
    /// A result leaves the queue when it is acknowledged, so a discarded batch loses none.
    std::deque<ScriptedResult> results;
    std::map<int, std::map<std::string, int>> played;  ///< By machine and feature.

    void applySetUps(Account& account) {
        for (const auto& setUp : setUps) setUp(account);
        setUps.clear();
    }
};

}  // namespace server
