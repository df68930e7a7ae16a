/*
 * Plays a machine with a seeded random source and measures what it gives back. The constructor
 * does all the playing, handing the state from spin to spin and adding each result to the totals;
 * the other methods only read those totals. Wins of free spins count towards the return while only
 * paid spins count as stake. The faults compare the figures with fixed bounds, and the report
 * prints both.
 */
#include "server/slots/Simulation.h"

#include <fmt/format.h>

#include "server/slots/Spin.h"

namespace server {
namespace {

struct Bounds {
    double low;
    double high;
};

constexpr Bounds kReturnPercent{85, 105};
constexpr Bounds kSpinsPerWin{2, 5};
constexpr Bounds kSpinsPerMainFeature{40, 150};
constexpr double kAimedReturn = 0.95;
constexpr Coins kLineBet = 100;
// A run of free spins longer than this is taken to have no end, which stops the simulation.
constexpr int kEndlessRun = 2000;

}  // namespace

Simulation::Simulation(const Machine& machine, std::int64_t paidSpins, std::uint64_t seed) : machine_{machine} {
    Random random{seed};
    const Wager wager{.lineBet = kLineBet, .lines = machine.lines, .request = machine.simulatedRequest};
    MachineState state;
    int runLength = 0;
    // Free spins still owed after the last paid spin are played too, or their wins would be
    // missing from the return. A retrigger lengthens the same run, so runLength goes back to 0
    // only at a paid spin.
    while (!endless_ && (spins_.paid < paidSpins || state.freeSpins > 0)) {
        Spin spin = rollSpin(machine, state, wager, random);
        record(spin);
        runLength = spin.free ? runLength + 1 : 0;
        endless_ = runLength > kEndlessRun;
        state = std::move(spin.state);
    }
}

void Simulation::record(const Spin& spin) {
    // Picks the paid or the free half of every counter at once, so the two kinds of spin never
    // mix.
    const auto kind = spin.free ? &Count::free : &Count::paid;
    ++(spins_.*kind);
    for (const std::string_view feature : spin.features) ++(features_[std::string{feature}].*kind);
    if (!spin.free) staked_ += spin.totalBet();
    (spin.free ? freeLines_ : paidLines_) += spin.lineWin;
    bonus_ += spin.bonusCoins;
    meter_ += spin.meterCoins;
    prizes_ += spin.prize;
    largestWin_ = std::max(largestWin_, spin.totalWin() + spin.bonusCoins);
}

Simulation::Count Simulation::countOf(std::string_view feature) const {
    const auto found = features_.find(feature);
    return found == features_.end() ? Count{} : found->second;
}

double Simulation::share(Coins coins) const {
    return static_cast<double>(coins) / static_cast<double>(staked_);
}

double Simulation::paidSpinsPer(std::string_view feature) const {
    const std::int64_t times = countOf(feature).paid;
    // A feature that no paid spin showed gives infinity, which lies outside any bounds and so is
    // reported as a fault.
    return times == 0 ? INFINITY : static_cast<double>(spins_.paid) / static_cast<double>(times);
}

double Simulation::totalReturn() const {
    return share(paidLines_ + freeLines_ + bonus_ + meter_ + prizes_);
}

std::vector<std::string> Simulation::faults() const {
    std::vector<std::string> found;
    const auto check = [&found](std::string_view what, double value, Bounds bounds) {
        // Passes only a value that is surely inside. With nothing staked the return is 0/0, not a
        // number; both comparisons are then false and the fault is still listed.
        if (value >= bounds.low && value <= bounds.high) return;
        found.push_back(fmt::format("{} is {:.1f}, not {} to {}", what, value, bounds.low, bounds.high));
    };
    check("the return in percent", 100 * totalReturn(), kReturnPercent);
    check("spins per win", paidSpinsPer(kWin), kSpinsPerWin);
    check("spins per " + machine_.mainFeature, paidSpinsPer(machine_.mainFeature), kSpinsPerMainFeature);
    // A feature counts as seen whether a paid or a free spin brought it.
    for (const SpinFeature& feature : machine_.features()) {
        if (!features_.contains(feature.name)) found.push_back(feature.name + " never happens");
    }
    if (endless_) found.emplace_back("a run of free spins does not end");
    return found;
}

std::string Simulation::report() const {
    std::string text = fmt::format("{} (id {}): return {:.1f} %, a win every {:.2f} spins, {} every {:.0f}\n",
                                   machine_.name, machine_.id, 100 * totalReturn(), paidSpinsPer(kWin),
                                   machine_.mainFeature, paidSpinsPer(machine_.mainFeature));
    text += fmt::format("  return: lines {:.1f}, free spins {:.1f}, pick games {:.1f}, meter {:.1f}, prizes {:.1f}\n",
                        100 * share(paidLines_), 100 * share(freeLines_), 100 * share(bonus_), 100 * share(meter_),
                        100 * share(prizes_));
    // Scaling the pays moves only the line wins, so the other income is taken off the aim first.
    // With 0.60 from lines and 0.20 from the rest, the factor is (0.95 - 0.20) / 0.60 = 1.25.
    text += fmt::format("  for {:.0f} % scale the pays by {:.3f}; {} paid and {} free spins; largest win {} bets\n",
                        100 * kAimedReturn,
                        (kAimedReturn - share(bonus_ + meter_ + prizes_)) / share(paidLines_ + freeLines_), spins_.paid,
                        spins_.free, largestWin_ / (kLineBet * machine_.lines));
    for (const auto& [name, count] : features_) {
        text += fmt::format("  {:<16}", name);
        if (count.paid > 0) text += fmt::format(" every {:.1f} paid", paidSpinsPer(name));
        if (count.free > 0) text += fmt::format(" every {:.1f} free", static_cast<double>(spins_.free) / count.free);
        text += '\n';
    }
    for (const std::string& fault : faults()) text += fmt::format("  OUT OF RANGE: {}\n", fault);
    return text;
}

}  // namespace server
