/*
 * Turns the scatters on the board into a number of free spins, using one table for paid spins and
 * another for spins within a run.
 */
#include "server/slots/Spin.h"

namespace server {
namespace {

/// Scatters award free spins, and more of them during a run.
class FreeSpins final : public Generator {
public:
    // Without "retriggers" a run awards as much as a paid spin does.
    explicit FreeSpins(const Json& settings)
        : symbols_{settings.value("symbols", std::vector{kScatter})},
          counting_{choice<Counting>(settings, "count", {"cells", "reels", "chain"})},
          awards_{settings.at("awards")},
          retriggers_{settings.value("retriggers", settings.at("awards"))} {}

    std::vector<SpinFeature> features() const override {
        std::vector<SpinFeature> features{{std::string{kFreeSpins}, When::Paid}};
        // Looks up the highest count a board can reach. If even that awards nothing, a retrigger
        // is not offered as a feature.
        if (retriggers_.at(kReels * kMaxRows) > 0) features.push_back({std::string{kRetrigger}, When::Free});
        return features;
    }

    void award(Spin& spin) const override {
        // Overwrites the number, so anything that adds to it must come later.
        spin.freeSpinsWon = (spin.free ? retriggers_ : awards_).at(count(spin.board));
        follow(spin);
    }

    void follow(Spin& spin) const override {
        // Relies on freeSpinsWon being set already and counts nothing itself.
        if (spin.freeSpinsWon > 0) spin.note(spin.free ? kRetrigger : kFreeSpins);
    }

private:
    // In the same order as the names passed to choice in the constructor.
    enum class Counting { Cells, Reels, Chain };

    int count(const Board& board) const {
        int total = 0;
        for (int reel = 1; reel <= kReels; ++reel) {
            int cells = 0;
            for (const Symbol symbol : symbols_) cells += board.countOn(reel, symbol);
            // With 2, 0, 1, 0, 0 scatters on the reels, Cells gives 3, Reels gives 2, and Chain
            // stops at the empty second reel with 1.
            if (cells == 0 && counting_ == Counting::Chain) break;
            total += counting_ == Counting::Cells ? cells : std::min(cells, 1);
        }
        return total;
    }

    std::vector<Symbol> symbols_;
    Counting counting_;
    Steps awards_;
    Steps retriggers_;
};

}  // namespace

std::unique_ptr<Generator> makeFreeSpins(const Json& settings) {
    return std::make_unique<FreeSpins>(settings);
}

}  // namespace server
