/*
 * Replaces the changer symbols on a landed board with one drawn symbol. The draw is stored in the
 * spin's keys and then applied by follow, so a fresh spin and a given result take the same path.
 */
#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "changer";
constexpr Symbol kChanger{'c'};

/// After the landing every "c" turns into one and the same symbol.
class Changer final : public Generator {
public:
    explicit Changer(const Json& settings) : key_{settings.at("key").get<std::string>()} {
        for (const auto& [symbol, weight] : settings.at("into").items()) into_.add(Symbol::parse(symbol), weight);
    }

    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}}}; }

    void transform(Spin& spin) const override {
        // Without a changer there is neither a draw nor a key, and the missing key is what makes
        // follow do nothing.
        if (spin.board.count(kChanger) == 0) return;
        // Drawn once for the whole board: if three changers land and "2" is drawn, all three
        // become "2".
        spin.keys[key_] = into_.draw(spin.random);
        follow(spin);
    }

    void follow(Spin& spin) const override {
        if (!spin.keys.contains(key_)) return;
        const auto symbol = spin.keys[key_].get<Symbol>();
        for (const Cell cell : spin.board.find(kChanger)) spin.board.set(cell, symbol);
        spin.note(kFeature);
    }

private:
    std::string key_;
    Weighted<Symbol> into_;
};

}  // namespace

std::unique_ptr<Generator> makeChanger(const Json& settings) {
    return std::make_unique<Changer>(settings);
}

}  // namespace server
