#pragma once

#include "server/slots/Machine.h"

namespace server {

// Features that the shared code knows by name.
inline constexpr std::string_view kFreeSpins = "freeSpins";
inline constexpr std::string_view kRetrigger = "retrigger";
inline constexpr std::string_view kWin = "win";
inline constexpr std::string_view kLoss = "loss";  ///< A spin without any other feature.
inline constexpr std::string_view kBigWin = "bigWin";
inline constexpr std::string_view kMegaWin = "megaWin";
inline constexpr std::string_view kFiveOfAKind = "fiveOfAKind";
inline constexpr std::string_view kDiamonds = "diamonds";

/// What a player asks of a machine.
struct Wager {
    Coins lineBet = 0;
    int lines = 0;
    /// In a tournament star symbols stand in for the diamonds, and there is no meter.
    bool tournament = false;
    Json request = Json::object();  ///< The whole "batch_spin" data.
};

/// One spin on its way through the generators.
struct Spin {
    /// Takes a free spin from the state when it has one, and then plays at the run's bet.
    Spin(const Machine& machine, MachineState before, const Wager& wager, Random& random);

    Coins totalBet() const { return lineBet * lines; }
    /// So many total bets, in whole coins and at least one.
    Coins bets(double multiple) const;
    Coins totalWin() const { return lineWin + prize; }

    /// Draws a new column into `board` from `reels`, as a respin does.
    void draw(int reel);

    /// Records that a feature happened. The name must outlive the spin: a constant, or a member of the generator.
    void note(std::string_view feature);
    bool has(std::string_view feature) const;

    const Machine& machine;
    Random& random;
    const Json& request;
    const bool tournament;
    const bool free;
    const Coins lineBet;
    const int lines;
    /// The feature that a test forces. The spin is rolled until it has it, so only what chance cannot bring about in
    /// one spin needs to look here.
    std::string_view wanted;

    MachineState state;  ///< `freeSpins` counts those left after this one.
    const Reels* reels;
    Wilds wilds;
    Board landed;  ///< As the reels stop.
    Board board;   ///< As it stands now, and in the end as it is paid.

    std::vector<LineWin> wins;
    Coins lineWin = 0;
    Coins prize = 0;       ///< Paid at once beside the lines, as a part of `total_win`.
    int freeSpinsWon = 0;  ///< Sent as `free_spins`.
    Coins bonusCoins = 0;  ///< What the pick game in `keys["bonus_game"]` pays in the end.
    Coins meterCoins = 0;  ///< Sent as `theme_jackpot_coins`.
    int collected = 0;     ///< What a generator adds here, the meter collects.
    /// The next result needs a field of the next request.
    bool endsBatch = false;

    Json keys = Json::object();  ///< The machine's own result keys.
    std::vector<std::string_view> features;
};

/// An honest spin. With `wanted`, the first of many that has the feature; throws when none has.
Spin rollSpin(const Machine& machine, const MachineState& state, const Wager& wager, Random& random,
              std::string_view wanted = {});

/// The spin that has exactly this result.
Spin followResult(const Machine& machine, const MachineState& state, const Wager& wager, Random& random, Json result);

/// The result as it is sent, but for what depends on the account.
Json toResult(const Spin& spin);

}  // namespace server
