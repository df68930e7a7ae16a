#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "expandingWild";
constexpr const char* kHeldReels = "heldReels";

/// A wild fills its reel after the landing. The client needs no key for it: it sees the wild in the board.
class ExpandingWild final : public Generator {
public:
    explicit ExpandingWild(const Json& settings)
        : when_{settings.value("when", When::Any)},
          held_{settings.value("held", false)},
          collects_{settings.value("collects", false)} {}

    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}, when_}}; }

    void shape(Spin& spin) const override {
        if (!held_) return;
        for (const int reel : spin.state.run.value(kHeldReels, std::set<int>{})) spin.board.fill(reel, kWild);
    }

    void transform(Spin& spin) const override {
        if (!holds(when_, spin.free)) return;
        for (int reel = 1; reel <= kReels; ++reel) {
            if (spin.board.countOn(reel, kWild) == 0) continue;
            spin.board.fill(reel, kWild);
            // A held reel is shown for any wild; the others only within a win (below).
            if (held_ && spin.free) {
                spin.note(kFeature);
                hold(spin, reel);
            }
        }
    }

    /// The player sees a wild expand only as far as the longest win reaches, and only those are collected.
    void award(Spin& spin) const override {
        if (!holds(when_, spin.free) || (held_ && spin.free)) return;
        int reach = 0;
        for (const LineWin& win : spin.wins) reach = std::max(reach, win.count);
        for (int reel = 1; reel <= reach; ++reel) {
            if (spin.board.countOn(reel, kWild) == 0) continue;
            spin.note(kFeature);
            if (collects_) ++spin.collected;
        }
    }

    /// A given result's wins are not known yet here, so any wild counts.
    void follow(Spin& spin) const override {
        transform(spin);
        if (!holds(when_, spin.free)) return;
        for (int reel = 1; reel <= kReels; ++reel) {
            if (spin.landed.countOn(reel, kWild) > 0) spin.note(kFeature);
        }
    }

private:
    static void hold(Spin& spin, int reel) {
        auto reels = spin.state.run.value(kHeldReels, std::set<int>{});
        reels.insert(reel);
        spin.state.run[kHeldReels] = reels;
    }

    When when_;
    bool held_;
    bool collects_;
};

}  // namespace

std::unique_ptr<Generator> makeExpandingWild(const Json& settings) {
    return std::make_unique<ExpandingWild>(settings);
}

}  // namespace server
