/*
 * Keeps a collection count and a coin pool per machine state, and pays the pool when the count
 * reaches its target. Both live in the state's kept data, not in the run's, which is cleared when
 * free spins end. Tournament spins neither change nor show the meter.
 */
#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kCollect = "meterCollect";
constexpr std::string_view kPayout = "meterWin";
constexpr const char* kCount = "theme_jackpot_symbol_count";
constexpr const char* kPool = "theme_jackpot_pool";

/// A pool that grows with every paid spin and is won when enough symbols have been collected.
class Meter final : public Generator {
public:
    explicit Meter(const Json& settings)
        : target_{settings.at("target")},
          percentage_{settings.at("percentage")},
          symbol_{settings.value("symbol", Symbol{})},
          when_{settings.value("when", When::Any)} {}

    std::vector<SpinFeature> features() const override {
        return {{std::string{kCollect}, when_}, {std::string{kPayout}, when_}};
    }

    void award(Spin& spin) const override {
        if (spin.tournament) return;
        // Other generators add to spin.collected, so they must have done so before this runs.
        const int collected = holds(when_, spin.free) ? spin.collected + spin.board.count(symbol_) : 0;
        // When a payout is wanted the meter starts one short of its target, so a single item wins.
        const int before = spin.wanted == kPayout ? target_ - 1 : spin.state.kept.value(kCount, 0);
        // Surplus items are lost: with a target of 50, 49 kept and 3 collected give 50.
        const int count = std::min(before + collected, target_);
        const Coins pool = grownPool(spin);
        if (collected > 0) spin.note(kCollect);
        // Requires an item from this very spin. The pool paid already includes this spin's share.
        if (collected > 0 && count == target_) spin.meterCoins = pool;
        // The keys are filled before keep resets the state, so the client still sees the full
        // meter and the pool that was won.
        if (count > 0) spin.keys[kCount] = count;
        if (pool > 0) spin.keys[kPool] = pool;
        keep(spin, count, pool);
    }

    void follow(Spin& spin) const override {
        if (spin.tournament) return;
        // A value missing from the given result is replaced by the kept count or by the pool as
        // this spin would have grown it.
        keep(spin, spin.keys.value(kCount, spin.state.kept.value(kCount, 0)), spin.keys.value(kPool, grownPool(spin)));
    }

    void enter(const MachineState& state, bool tournament, Json& reply) const override {
        if (tournament) return;
        reply["theme_jackpot_symbol_target"] = target_;
        reply["theme_jackpot_symbol_percentage"] = percentage_;
        reply[kCount] = state.kept.value(kCount, 0);
        reply[kPool] = state.kept.value(kPool, Coins{0});
    }

private:
    Coins grownPool(const Spin& spin) const {
        // A paid spin of 2000 at 2 percent adds 40, a free spin nothing.
        return spin.state.kept.value(kPool, Coins{0}) + (spin.free ? 0 : spin.totalBet() * percentage_ / 100);
    }

    static void keep(Spin& spin, int count, Coins pool) {
        // Read from the spin, so meterCoins must be set before this is called. A win empties both
        // the count and the pool.
        const bool won = spin.meterCoins > 0;
        if (won) spin.note(kPayout);
        spin.state.kept[kCount] = won ? 0 : count;
        spin.state.kept[kPool] = won ? 0 : pool;
    }

    int target_;
    int percentage_;
    Symbol symbol_;
    When when_;
};

}  // namespace

std::unique_ptr<Generator> makeMeter(const Json& settings) {
    return std::make_unique<Meter>(settings);
}

}  // namespace server
