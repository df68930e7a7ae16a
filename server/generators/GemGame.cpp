/*
 * Adds a round of picks to an award of free spins, drawing the gems at once and sending both the
 * picked and the unpicked ones to the client.
 */
#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "gemGame";

/// An award of free spins opens with a few picks, whose values add to it.
class GemGame final : public Generator {
public:
    explicit GemGame(const Json& settings)
        : key_{settings.at("key").get<std::string>()},
          gems_{settings.at("gems")},
          picks_{settings.at("picks")},
          values_{settings.at("values").get<Weighted<double>>()},
          best_{settings.at("best")},
          allBestSpins_{settings.at("allBestSpins")} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}, When::Paid}}; }

    void award(Spin& spin) const override {
        // The award must have been made before this runs, since the picks only enlarge it.
        if (spin.freeSpinsWon == 0) return;
        const std::vector<int> picked = draw(picks_, spin.random);
        for (const int value : picked) spin.freeSpinsWon += value;
        // With three picks, a best value of 5 and a bonus of 10, an award of 10 becomes 25 after
        // 5, 5, 5 and then 35.
        if (std::ranges::count(picked, best_) == picks_) spin.freeSpinsWon += allBestSpins_;
        // The gems left over are drawn just to be shown and add nothing to the award. There must
        // be at least as many gems as picks.
        spin.keys[key_] = {{"items", picked}, {"left_items", draw(gems_ - picks_, spin.random)}};
        spin.note(kFeature);
    }

private:
    std::vector<int> draw(int count, Random& random) const {
        std::vector<int> gems(count);
        for (int& gem : gems) gem = static_cast<int>(values_.draw(random));
        return gems;
    }

    std::string key_;
    int gems_;
    int picks_;
    Weighted<double> values_;
    int best_;
    int allBestSpins_;
};

}  // namespace

std::unique_ptr<Generator> makeGemGame(const Json& settings) {
    return std::make_unique<GemGame>(settings);
}

}  // namespace server
