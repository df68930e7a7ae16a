/*
 * Plays a single spin from the player's state to the new state and the result that is sent. A spin
 * is either rolled, passing stage by stage through the machine's generators, or rebuilt from a
 * given result; both ways pay the lines and end in the same finish. The generators share the Spin
 * object and change it in place, so the order of the stages matters. The caller keeps the state
 * found in the spin, as the one passed in stays unchanged.
 */
#include "server/slots/Spin.h"

#include <cmath>

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kBigWinInBets = 10;
constexpr int kMegaWinInBets = 25;
constexpr int kMaxAttemptsToForce = 500'000;

/// The stars of a tournament, worth 1, 3 and 5, as often as they stand in for a diamond.
constexpr std::string_view kStarSymbols = "ooooooppq";

// Every generator finishes a stage before any begins the next; within a stage they run in the
// order of the machine's file.
void runStage(Spin& spin, void (Generator::*stage)(Spin&) const) {
    for (const auto& generator : spin.machine.generators) std::invoke(stage, *generator, spin);
}

void payLines(Spin& spin) {
    spin.wins = evaluateLines(spin);
    for (const LineWin& win : spin.wins) spin.lineWin += win.coins;
}

// At most one of the three is noted, the greatest first. With a total bet of 1000, line wins from
// 10000 are big and from 25000 mega; a prize does not count here.
void noteWinEffect(Spin& spin) {
    if (spin.lineWin >= kMegaWinInBets * spin.totalBet()) {
        spin.note(kMegaWin);
    } else if (spin.lineWin >= kBigWinInBets * spin.totalBet()) {
        spin.note(kBigWin);
    } else if (std::ranges::count(spin.wins, kReels, &LineWin::count) > 0) {
        spin.note(kFiveOfAKind);
    }
}

void finish(Spin& spin) {
    if (spin.totalWin() > 0) spin.note(kWin);
    if (spin.board.count(kDiamond) > 0) spin.note(kDiamonds);
    // Must follow all other notes, since a loss is the lack of any.
    if (spin.features.empty()) spin.note(kLoss);

    MachineState& state = spin.state;
    // The constructor has already taken this spin off: with 1 left before and 5 won, 5 remain. The
    // bet and lines are stored after paid spins too, so that a run just won is played at them.
    state.freeSpins += spin.freeSpinsWon;
    state.freeBet = spin.lineBet;
    state.freeLines = spin.lines;
    if (state.freeSpins == 0) state.run.clear();
}

void roll(Spin& spin) {
    runStage(spin, &Generator::prepare);
    for (int reel = 1; reel <= kReels; ++reel) spin.draw(reel);
    runStage(spin, &Generator::shape);
    // Kept before the transforms, because the result shows the reels as they stopped while the
    // lines are paid on the changed board.
    spin.landed = spin.board;
    runStage(spin, &Generator::transform);
    payLines(spin);
    runStage(spin, &Generator::multiply);
    runStage(spin, &Generator::award);
    noteWinEffect(spin);
    finish(spin);
}

}  // namespace

// Members are initialised in the order they are declared, so the free flag, bet and lines are read
// from the old state before it is moved away.
Spin::Spin(const Machine& machine, MachineState before, const Wager& wager, Random& random)
    : machine{machine},
      random{random},
      request{wager.request},
      tournament{wager.tournament},
      free{before.freeSpins > 0},
      lineBet{free ? before.freeBet : wager.lineBet},
      lines{free ? before.freeLines : wager.lines},
      state{std::move(before)},
      reels{free ? &machine.freeReels : &machine.paidReels},
      wilds{machine.wilds},
      landed{machine.rows},
      board{machine.rows} {
    if (free) --state.freeSpins;
}

Coins Spin::bets(double multiple) const {
    return std::max<Coins>(1, std::llround(multiple * static_cast<double>(totalBet())));
}

void Spin::draw(int reel) {
    reels->draw(board, reel, random);
    if (!tournament) return;
    for (int row = 1; row <= board.rows(); ++row) {
        if (board.at(reel, row) == kDiamond) board.set({reel, row}, Symbol{random.pick(kStarSymbols)});
    }
}

void Spin::note(std::string_view feature) {
    if (!has(feature)) features.push_back(feature);
}

bool Spin::has(std::string_view feature) const {
    return std::ranges::find(features, feature) != features.end();
}

Spin rollSpin(const Machine& machine, const MachineState& state, const Wager& wager, Random& random,
              std::string_view wanted) {
    // Each attempt starts from the same state, and only the random source moves on. Without a
    // wanted feature the first attempt is returned.
    for (int attempt = 0; attempt < kMaxAttemptsToForce; ++attempt) {
        Spin spin{machine, state, wager, random};
        spin.wanted = wanted;
        roll(spin);
        if (wanted.empty() || spin.has(wanted)) return spin;
    }
    throw std::logic_error{fmt::format("{} gives no spin with {}", machine.name, wanted)};
}

Spin followResult(const Machine& machine, const MachineState& state, const Wager& wager, Random& random, Json result) {
    Spin spin{machine, state, wager, random};
    spin.keys = std::move(result);
    spin.landed = spin.board = spin.keys.at("item_list").get<Board>();
    spin.freeSpinsWon = std::max(0, spin.keys.value("free_spins", 0));
    spin.meterCoins = spin.keys.value("theme_jackpot_coins", Coins{0});
    runStage(spin, &Generator::follow);
    // Evaluated for the list of wins; the total in the result, when there is one, then replaces
    // their sum.
    payLines(spin);
    spin.lineWin = spin.keys.value("total_win", spin.lineWin);
    finish(spin);
    return spin;
}

Json toResult(const Spin& spin) {
    Json lines = Json::array();
    for (const LineWin& win : spin.wins)
        lines.push_back({{"line", win.line}, {"count", win.count}, {"symbol", win.symbol}});

    Json result{{"item_list", spin.landed}, {"win_lines", std::move(lines)}, {"total_win", spin.totalWin()}};
    if (spin.freeSpinsWon > 0) result["free_spins"] = spin.freeSpinsWon;
    if (spin.meterCoins > 0) result["theme_jackpot_coins"] = spin.meterCoins;
    if (spin.has(kMegaWin)) result["mega_win"] = 1;
    if (spin.has(kBigWin)) result["big_win"] = 1;
    if (spin.has(kFiveOfAKind)) result["5ofakind"] = 1;
    // Comes last so that the machine's own keys win over those set above, and a followed result
    // keeps its given values.
    result.update(spin.keys);
    return result;
}

}  // namespace server
