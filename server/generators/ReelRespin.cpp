/*
 * Gives a spin with exactly the set number of scatters and no winning line a chance to respin its
 * reels without a scatter. While transform decides and records the new columns by reel, follow
 * rebuilds the board from such a record without a draw.
 */
#include "server/slots/Respin.h"

namespace server {
namespace {

/// A second chance: when a spin is one scatter short and no line wins, the reels without a scatter may respin.
class ReelRespin final : public Generator {
public:
    explicit ReelRespin(const Json& settings)
        : scatters_{settings.at("scatters")},
          chance_{settings.at("chance")},
          key_{settings.at("key").get<std::string>()} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kRespin}}}; }

    void transform(Spin& spin) const override {
        // The chance is drawn before the lines are looked at, so a spin with a line win uses up a
        // draw too.
        if (spin.board.count(kScatter) != scatters_ || !spin.random.chance(chance_)) return;
        if (!evaluateLines(spin).empty()) return;
        for (int reel = 1; reel <= kReels; ++reel) {
            if (spin.board.countOn(reel, kScatter) > 0) continue;
            respinReel(spin, reel);
            spin.keys[key_][std::to_string(reel)] = spin.board.column(reel);
        }
        spin.note(kRespin);
    }

    void follow(Spin& spin) const override {
        if (!spin.keys.contains(key_)) return;
        Json columns = spin.board;
        for (int reel = 1; reel <= kReels; ++reel) {
            // Record keys count from 1 and columns from 0: key "3" replaces columns[2]. A reel
            // without a key keeps its column.
            columns[reel - 1] = spin.keys[key_].value(std::to_string(reel), columns[reel - 1]);
        }
        spin.board = columns.get<Board>();
        spin.note(kRespin);
    }

private:
    int scatters_;
    double chance_;
    std::string key_;
};

}  // namespace

std::unique_ptr<Generator> makeReelRespin(const Json& settings) {
    return std::make_unique<ReelRespin>(settings);
}

}  // namespace server
