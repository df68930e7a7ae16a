#include "server/slots/Respin.h"

namespace server {
namespace {

/// Scatters or bonus symbols that win their feature.
constexpr int kSymbolsToWin = 3;

/// A line win may be held while the other cells respin, again and again for as long as further cells join it.
class WinRespin final : public Generator {
public:
    explicit WinRespin(const Json& settings)
        : chance_{settings.at("chance")},
          key_{settings.at("key").get<std::string>()},
          holdsKey_{settings.at("holdsKey").get<std::string>()} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kRespin}}}; }

    void transform(Spin& spin) const override {
        if (!spin.random.chance(chance_)) return;
        std::vector<Cell> held;
        while (!winsFeature(spin.board)) {
            Json holds = holdWinners(spin, held);
            if (holds.empty() || std::ssize(held) == kReels * spin.board.rows()) break;
            respinAround(spin, held, 1);
            spin.keys[holdsKey_].push_back(std::move(holds));
            spin.keys[key_].push_back(spin.board);
            spin.note(kRespin);
        }
    }

    void follow(Spin& spin) const override {
        const Json boards = spin.keys.value(key_, Json::array());
        if (boards.empty()) return;
        spin.board = boards.back().get<Board>();
        spin.note(kRespin);
    }

private:
    /// A respin must not take away what the player has seen land.
    static bool winsFeature(const Board& board) {
        return board.count(kScatter) >= kSymbolsToWin || board.count(kBonus) >= kSymbolsToWin;
    }

    /// Gives the cells that it adds, as the wire has them.
    static Json holdWinners(const Spin& spin, std::vector<Cell>& held) {
        Json added = Json::array();
        for (const Cell cell : winningCells(evaluateLines(spin), spin.board.rows())) {
            if (std::ranges::count(held, cell) > 0) continue;
            held.push_back(cell);
            added.push_back({cell.reel, cell.row, spin.board.at(cell)});
        }
        return added;
    }

    double chance_;
    std::string key_;
    std::string holdsKey_;
};

}  // namespace

std::unique_ptr<Generator> makeWinRespin(const Json& settings) {
    return std::make_unique<WinRespin>(settings);
}

}  // namespace server
