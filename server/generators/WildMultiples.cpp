/*
 * Draws a factor for each wild of one reel that belongs to a winning line. The factors go into the
 * keys by row in transform, and follow passes them from there to the spin's wilds, so it also
 * serves a record that is already present.
 */
#include "server/slots/Respin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "wildMultiple";

/// Each wild of one reel that is part of a win may multiply the lines through it.
class WildMultiples final : public Generator {
public:
    explicit WildMultiples(const Json& settings)
        : reel_{settings.at("reel")},
          values_{settings.at("values").get<Weighted<double>>()},
          key_{settings.at("key").get<std::string>()} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}}}; }

    void transform(Spin& spin) const override {
        if (spin.board.countOn(reel_, kWild) == 0) return;
        for (const Cell cell : winningCells(evaluateLines(spin), spin.board.rows())) {
            if (cell.reel != reel_ || spin.board.at(cell) != kWild) continue;
            const int multiple = static_cast<int>(values_.draw(spin.random));
            // Factors of 1 are left out, and follow reads a missing row as 1. If rows 1 and 3 draw
            // 1 and 5, the record is {"3": 5}; if every draw is 1, there is no record and no note.
            if (multiple > 1) spin.keys[key_][std::to_string(cell.row)] = multiple;
        }
        follow(spin);
    }

    void follow(Spin& spin) const override {
        if (!spin.keys.contains(key_)) return;
        for (int row = 1; row <= spin.board.rows(); ++row) {
            spin.wilds.multiplyAt({reel_, row}, spin.keys[key_].value(std::to_string(row), 1));
        }
        spin.note(kFeature);
    }

private:
    int reel_;
    Weighted<double> values_;
    std::string key_;
};

}  // namespace

std::unique_ptr<Generator> makeWildMultiples(const Json& settings) {
    return std::make_unique<WildMultiples>(settings);
}

}  // namespace server
