// Thor: scatters may stand several to a reel, and every one flies into the collect meter.

#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/CollectMeter.h"
#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/SideLoops.h"

namespace valtoria {
namespace {

// Runs a machine whose scatters can stack on a reel and fly into a collect meter. A reel that
// stops with a scatter leaves a mark in the result, and the handler for that mark, in the opening
// stage, sends off the scatters of all reels together and holds back the rest of the result while
// they fly. Free spins restyle the separators and symbols and add flames at the sides.
constexpr ResultKey<Mark> kFlight{"theme_deal_delay"};
constexpr Seconds kFlightTime = 1.3s;

/// Every earlier reel holds a scatter, and together they hold four.
bool hasUnbrokenScatters(int reel, const Specials& specials) {
    // For reel 4, reels 1 to 3 must each hold a scatter and have at least four between them: 2, 1
    // and 1 will do, while 1, 1 and 1 will not.
    return reelsBefore(specials.s, reel) == reel - 1 && cellsBefore(specials.s, reel) >= 4;
}

const FrameSet kScatterNotify{"scatter_notify/{}.png", 18};
const FrameSet kScatterWin{"scatter/{}.png", 36};
const FrameSet kWildWin{"wild/{}.png", 36};
const FrameSet kFlame{"freespin/{}.png", 8};
constexpr Vec2 kFlameOffset{-98, -18};

const ThemeInfo kInfo{
    .id = 18,
    .symbols = 10,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {-1, 36},
    .big_pic = {kScatter},
    .orbitSet = {0, 1, 2},
    .scan = {.allScatterRows = true},
    .anticipation = hasUnbrokenScatters,
    .frameAnimate = {kScatterNotify, kWildWin, kScatterWin},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kWild}, {1}, kUnlessResult}, {.keys = {kScatter}, .when = kFreeSpinFiller}}},
    .oversize = {.resultsOnly = true, .belowItemZ = 3},
    .wild = {kWildWin, Neighbours::aboveAndBelow},
    .resumesWithoutBoard = true,
};

const MeterRules kMeter{
    .tip = "Collect {} Mjollnirs\n& Win Thor Jackpot!",
    .madeAtAttachment = false,
    .landing = {18, 20},
};

}  // namespace

class ThemeThor : public Metered<> {
public:
    void ctor() {
        Metered::ctor(kMeter, kInfo, kRules);
        handleKey(kFlight, Stage::opening, &ThemeThor::theme_deal_delay);
    }

    void onReelStop(int reel) override {
        // Setting the mark is what makes the result handling call theme_deal_delay. Without a
        // meter there is nothing to fly to, so no mark is set. Several reels may set it, but it is
        // one key and is handled once.
        if (meter && specials().s.contains(reel)) result()->set(kFlight);
    }

    /// Stacked scatters overlap as their cells do: the lower one in front.
    std::optional<Seconds> animateItem(Symbol, int reel, int cellRow, bool trigger) override {
        const auto show =
            addFrameAnimation(animateNode(), trigger ? kScatterWin : kScatterNotify, getCellPos(cellRow, reel));
        // The order falls as the row number rises: with three rows, row 1 gets 2 and row 3 gets 0.
        show.node->setZOrder(row - cellRow);
        return show.duration;
    }

protected:
    void initLayout() override {
        constexpr int kBeneathReels = -2;
        // The base class has to run first, since the side nodes reordered below come from the
        // layout.
        Metered::initLayout();
        for (const auto& side : {left, right}) side->setZOrder(kBeneathReels);
    }

    void showFreeBack() override {
        restyle(true);
        for (const auto& flame : addSideLoops(*this, kFlame, kFlameOffset)) asDressing(flame);
    }

    void hideFreeBack() override { restyle(false); }

private:
    void restyle(bool free) {
        dressSeparators(*this, free);
        dressSymbols(*this, {5, 6, 7, 8, 9}, free ? "_f" : "");
    }

    void theme_deal_delay(SpinResult& spin) {
        // The mark has done its work by being there; its value is not used.
        spin.take(kFlight);
        int flown = 0;
        for (int reel = 1; reel <= col; ++reel) flown += collectReel(kScatter, reel);
        // With nothing in flight the result goes on at once instead of waiting out the flight
        // time.
        if (flown == 0) return ctl->handleResult();
        after(kFlightTime, [this] { ctl->handleResult(); });
    }
};

template Handle<Theme> makeTheme<ThemeThor>();

}  // namespace valtoria
