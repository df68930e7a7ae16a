/*
 * Turns a random choice of cells wild in some spins and feeds the meter through the gold cell. The
 * chosen cells are written to the spin's keys first, and follow then changes the board from that
 * list, for a drawn spin as well as for a given result.
 */
#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "goldStrike";
constexpr const char* kKey = "symbol_update_to_wild";
constexpr Cell kGoldCell{3, 1};

/// Now and then some cells turn wild after the landing. A wild in the gold cell then gives the meter one item.
class GoldStrike final : public Generator {
public:
    explicit GoldStrike(const Json& settings)
        : chance_{settings.at("chance")},
          freeChance_{settings.at("freeChance")},
          goldChance_{settings.at("goldChance")},
          cells_{settings.at("cells").get<Range>()} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}, When::Any}}; }

    void transform(Spin& spin) const override {
        if (!spin.random.chance(spin.free ? freeChance_ : chance_)) return;
        Json& list = spin.keys[kKey] = Json::array();
        // The list counts reels and rows from 0 and the board from 1, so the gold cell {3, 1} is
        // sent as [2, 0]. follow adds the 1 again.
        for (const Cell cell : choose(spin)) list.push_back({cell.reel - 1, cell.row - 1});
        follow(spin);
    }

    void follow(Spin& spin) const override {
        if (!spin.keys.contains(kKey)) return;
        for (const Json& pair : spin.keys[kKey]) {
            const Cell cell{pair.at(0).get<int>() + 1, pair.at(1).get<int>() + 1};
            if (spin.board.at(cell) != Symbol{}) spin.board.set(cell, kWild);
        }
        // Reached only with a strike, but the wild may also have landed there by itself. It adds
        // one item at most.
        if (spin.board.at(kGoldCell) == kWild) ++spin.collected;
        spin.note(kFeature);
    }

private:
    /// Only ordinary symbols turn, so that a strike never takes anything away.
    std::vector<Cell> choose(Spin& spin) const {
        std::vector<Cell> cells;
        // Reel 1 is never struck.
        for (int reel = 2; reel <= kReels; ++reel) {
            for (int row = 1; row <= spin.board.rows(); ++row) {
                if (spin.board.at(reel, row).isNumber()) cells.push_back({reel, row});
            }
        }
        spin.random.shuffle(cells);
        const auto gold = std::ranges::find(cells, kGoldCell);
        // Moved to the front, the gold cell survives the cut below. Without this it can still be
        // among the cells kept, by the shuffle alone.
        if (gold != cells.end() && spin.random.chance(goldChance_)) std::iter_swap(cells.begin(), gold);
        // The drawn number may exceed the candidates. With 3 candidates and a draw of 5, all 3 are
        // kept.
        cells.resize(std::min<std::size_t>(cells.size(), cells_.draw(spin.random)));
        return cells;
    }

    double chance_;
    double freeChance_;
    double goldChance_;
    Range cells_;
};

}  // namespace

std::unique_ptr<Generator> makeGoldStrike(const Json& settings) {
    return std::make_unique<GoldStrike>(settings);
}

}  // namespace server
