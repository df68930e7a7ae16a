/*
 * Multiplies a line win by a weighted draw, on spins of the kind that the settings allow. A spin
 * without a line win returns before the draw, and a factor of 1 leaves neither a key nor a note.
 */
#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "multiplier";

/// A line win is multiplied by a number drawn anew for each win.
class Multiplier final : public Generator {
public:
    explicit Multiplier(const Json& settings)
        : when_{settings.value("when", When::Any)},
          values_{settings.at("values").get<Weighted<double>>()},
          key_{settings.value("key", "")} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}, when_}}; }

    void multiply(Spin& spin) const override {
        if (!holds(when_, spin.free) || spin.lineWin == 0) return;
        // The cast cuts off the fraction, so a drawn 2.5 multiplies by 2.
        const int multiple = static_cast<int>(values_.draw(spin.random));
        if (multiple == 1) return;
        spin.lineWin *= multiple;
        if (!key_.empty()) spin.keys[key_] = multiple;
        spin.note(kFeature);
    }

private:
    When when_;
    Weighted<double> values_;
    std::string key_;
};

}  // namespace

std::unique_ptr<Generator> makeMultiplier(const Json& settings) {
    return std::make_unique<Multiplier>(settings);
}

}  // namespace server
