#pragma once

#include <span>

#include "server/accounts/Account.h"
#include "server/play/Seat.h"
#include "server/slots/MachineState.h"

namespace server {

class Random;
struct Spin;

// Features of a result that are not the machine's.
inline constexpr std::string_view kDoubleExperience = "doubleExperience";
inline constexpr std::string_view kJackpot = "jackpot";

/// A spin that was sent, with all that is needed to commit it later, even after a restart.
struct Result {
    std::int64_t index = 0;
    Seat seat;
    Json message;  ///< As the client got it. The coins are paid from this.
    Coins totalBet = 0;
    bool free = false;
    Experience experience = 0;   ///< Gained.
    std::int64_t vipPoints = 0;  ///< Gained.
    Coins bonusCoins = 0;        ///< What its pick game will pay.
    bool doubleExperience = false;
    MachineState stateAfter;
    std::vector<std::string> features;
    bool scripted = false;  ///< It is the first entry of the test script.
    /// For a feature to tell its own `onCommit` something that the client is not told.
    Json notes = Json::object();

    Coins stake() const { return free ? 0 : totalBet; }
    Coins totalWin() const;
    /// All that is credited on commit: the win, the jackpots and the level-up bonuses.
    Coins payout() const;
};
SERVER_STORED(Result, index, seat, message, totalBet, free, experience, vipPoints, bonusCoins, doubleExperience,
              stateAfter, features, notes)

/// A result in the making, as `Feature::onRoll` sees it: the machine has spun, the level-ups are yet to come.
struct Roll {
    Result& result;
    const Spin& spin;
    const Account& account;           ///< As it will stand before this result.
    std::span<const Result> earlier;  ///< The results before it in its batch, all uncommitted.
    std::string_view forced;          ///< The feature that a test asks for.
    bool endsBatch = false;

    /// Rolls for a rare extra and records it. A scripted result has none but the one that it asks for.
    bool happens(std::string_view feature, double probability);
};

}  // namespace server
