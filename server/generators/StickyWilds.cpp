#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "stickyWild";
constexpr const char* kHeldCells = "heldCells";

/// A wild that lands in a free spin stays for the rest of the run. Every such spin lists all held cells as [reel, row].
class StickyWilds final : public Generator {
public:
    explicit StickyWilds(const Json& settings) : key_{settings.at("key")} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}, When::Free}}; }

    void shape(Spin& spin) const override {
        if (!spin.free) return;
        for (const Json& cell : spin.state.run.value(kHeldCells, Json::array()))
            spin.board.set({cell[0], cell[1]}, kWild);
    }

    void award(Spin& spin) const override {
        if (!spin.free) return;
        for (const auto [reel, row] : spin.board.find(kWild)) spin.keys[key_].push_back(Json::array({reel, row}));
        follow(spin);
    }

    void follow(Spin& spin) const override {
        if (!spin.free || !spin.keys.contains(key_)) return;
        spin.state.run[kHeldCells] = spin.keys[key_];
        spin.note(kFeature);
    }

private:
    std::string key_;
};

}  // namespace

std::unique_ptr<Generator> makeStickyWilds(const Json& settings) {
    return std::make_unique<StickyWilds>(settings);
}

}  // namespace server
