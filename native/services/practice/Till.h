#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace native {

class Backstage;

/// What the three practice stores have in common: it asks the player, and keeps each paid purchase until it is settled.
class Till {
public:
    /// `stateKey` is where the open purchases are kept.
    Till(Backstage& backstage, std::string stateKey);

    /// Shows the confirmation sheet. When the player agrees, `purchase` is open before `onAnswer` hears of it.
    void sell(const std::string& productId, const nlohmann::json& purchase, std::function<void(bool paid)> onAnswer);
    /// A list of the open purchases, oldest first.
    nlohmann::json open() const;
    /// Settles the oldest open purchase that has this text under `key`, if there is one.
    void settle(const std::string& key, const std::string& value);

private:
    Backstage& backstage_;
    std::string stateKey_;
};

}  // namespace native
