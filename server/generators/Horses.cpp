#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "horse";
constexpr const char* kKey = "theme_troy_scatter_count";
constexpr int kHorsesForWild = 3;
constexpr int kPlaces = 12;

/// Scatters in free spins are counted, and every third makes the next of the symbols 0 to 3 wild from the next spin on.
class Horses final : public Generator {
public:
    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}, When::Free}}; }

    void prepare(Spin& spin) const override {
        for (int symbol = 0; symbol < placed(spin.state) / kHorsesForWild; ++symbol) spin.wilds.add(Symbol{symbol});
    }

    void award(Spin& spin) const override {
        if (!spin.free || spin.board.count(kScatter) == 0) return;
        // The client flies no horse in a run's last spin, even when that wins more.
        const int landed = spin.state.freeSpins > 0 ? spin.board.count(kScatter) : 0;
        const int horses = std::min(placed(spin.state) + landed, kPlaces);
        spin.state.run[kKey] = horses;
        spin.keys[kKey] = horses;
        spin.note(kFeature);
    }

    void follow(Spin& spin) const override {
        prepare(spin);
        award(spin);
    }

    void enter(const MachineState& state, bool, Json& reply) const override {
        if (state.freeSpins > 0) reply[kKey] = placed(state);
    }

private:
    static int placed(const MachineState& state) { return state.run.value(kKey, 0); }
};

}  // namespace

std::unique_ptr<Generator> makeHorses(const Json&) {
    return std::make_unique<Horses>();
}

}  // namespace server
