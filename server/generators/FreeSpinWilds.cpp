#include "server/Request.h"
#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "freeSpinWild";

/// Ordinary symbols count as wild during free spins: all that are listed, or the one that the player chose.
class FreeSpinWilds final : public Generator {
public:
    explicit FreeSpinWilds(const Json& settings)
        : symbols_{settings.at("symbols").get<std::vector<Symbol>>()},
          reels_{settings.value("reels", std::vector{1, 2, 3, 4, 5})},
          chosenBy_{settings.value("chosenBy", "")} {}

    std::vector<SpinFeature> features() const override {
        if (!chosenBy_.empty()) return {};  // it cannot be forced: a resumed run has no choice
        return {{std::string{kFeature}, When::Free}};
    }

    void transform(Spin& spin) const override {
        if (!spin.free) return;
        for (const Symbol symbol : symbols_) {
            if (!chosenBy_.empty() && findInteger(spin.request, chosenBy_) != symbol.code()) continue;
            for (const int reel : reels_) {
                spin.wilds.addOn(reel, symbol);
                if (spin.board.countOn(reel, symbol) > 0) spin.note(kFeature);
            }
        }
    }

    void award(Spin& spin) const override {
        if (!chosenBy_.empty() && spin.freeSpinsWon > 0) spin.endsBatch = true;
    }

    void follow(Spin& spin) const override {
        transform(spin);
        award(spin);
    }

private:
    std::vector<Symbol> symbols_;
    std::vector<int> reels_;
    std::string chosenBy_;
};

}  // namespace

std::unique_ptr<Generator> makeFreeSpinWilds(const Json& settings) {
    return std::make_unique<FreeSpinWilds>(settings);
}

}  // namespace server
