/*
 * Plays a drawn number of respins once reel 1 is filled with the chosen symbol. Each respin works
 * on the board that the one before it left, and the last board is the one that stands. The boards
 * travel in the spin's keys, from which follow takes the final one.
 */
#include "server/slots/Respin.h"

namespace server {
namespace {

/// A reel 1 full of one symbol starts respins of the other reels, in which that symbol and the wilds are held.
class HoldRespin final : public Generator {
public:
    explicit HoldRespin(const Json& settings)
        : symbol_{settings.at("symbol").get<Symbol>()},
          respins_{settings.at("respins").get<Weighted<double>>()},
          key_{settings.at("key").get<std::string>()},
          firstKey_{settings.value("firstKey", "")} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kRespin}}}; }

    void transform(Spin& spin) const override {
        if (spin.board.countOn(1, symbol_) < spin.board.rows()) return;
        std::vector<Board> boards;
        for (auto left = static_cast<int>(respins_.draw(spin.random)); left > 0; --left) {
            // Collected anew for each respin, so that matching symbols and wilds from the previous
            // one are held too.
            std::vector<Cell> held = spin.board.find(symbol_);
            std::ranges::copy(spin.board.find(kWild), std::back_inserter(held));
            respinAround(spin, held, 2);
            boards.push_back(spin.board);
        }
        send(spin, boards);
        spin.note(kRespin);
    }

    void follow(Spin& spin) const override {
        const Json sent = spin.keys.value(key_, Json::array());
        if (sent.empty()) return;
        // Without a first key the entry is a list of boards and its last one counts. Otherwise the
        // entry is itself the final board.
        spin.board = (firstKey_.empty() ? sent.back() : sent).get<Board>();
        spin.note(kRespin);
    }

private:
    // With a first key, three respins send the third board under key_ and the first under
    // firstKey_, while the second is not sent. This form needs at least one board, so the drawn
    // number must not be zero.
    void send(Spin& spin, const std::vector<Board>& boards) const {
        if (firstKey_.empty()) {
            spin.keys[key_] = boards;
            return;
        }
        spin.keys[key_] = boards.back();
        if (boards.size() > 1) spin.keys[firstKey_] = boards.front();
    }

    Symbol symbol_;
    Weighted<double> respins_;
    std::string key_;
    std::string firstKey_;
};

}  // namespace

std::unique_ptr<Generator> makeHoldRespin(const Json& settings) {
    return std::make_unique<HoldRespin>(settings);
}

}  // namespace server
