/*
 * Fills whole reels with wilds after the landing. The draws happen in transform, which records the
 * reels that hit and leaves the board to follow; follow works from the record alone, so a record
 * already in the keys gives the same wilds without a draw.
 */
#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "shipReel";

/// After the landing, each of some reels may turn wild by a chance of its own. They are sent counted from 0.
class ShipReels final : public Generator {
public:
    explicit ShipReels(const Json& settings)
        : key_{settings.at("key").get<std::string>()},
          reels_{settings.at("reels").get<std::vector<int>>()},
          chance_{settings.at("chance").get<double>()},
          freeChance_{settings.value("freeChance", chance_)} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}, When::Any}}; }

    void transform(Spin& spin) const override {
        for (const int reel : reels_) {
            // Reel 3 is stored as 2, and follow adds the 1 again. Without a hit the key is not
            // created.
            if (spin.random.chance(spin.free ? freeChance_ : chance_)) spin.keys[key_].push_back(reel - 1);
        }
        follow(spin);
    }

    void follow(Spin& spin) const override {
        for (const int index : spin.keys.value(key_, std::vector<int>{})) {
            if (index < 0 || index >= kReels) continue;
            spin.board.fill(index + 1, kWild);
            spin.note(kFeature);
        }
    }

private:
    std::string key_;
    std::vector<int> reels_;
    // Must stay declared before freeChance_, whose initialiser falls back on it.
    double chance_;
    double freeChance_;
};

}  // namespace

std::unique_ptr<Generator> makeShipReels(const Json& settings) {
    return std::make_unique<ShipReels>(settings);
}

}  // namespace server
