#pragma once

#include "src/Themes/kit/KitTheme.h"

namespace valtoria {

/// How a machine's collect-to-win meter is made and fed.
struct MeterRules {
    /// A fmt pattern, in which "{}" stands for the target.
    std::string tip;
    /// A whole path, for files that do not lie in the machine's "jackpot/".
    std::optional<std::string> folder;
    /// Outside tournaments it stands there, empty, before the server has told its state.
    bool madeAtAttachment = true;
    /// Without its layout file the machine plays without a meter.
    bool isOptional = true;
    /// Where on the meter's icon the trails end.
    Vec2 landing{8, 6};

    /// Every one of these flies to the meter as its reel comes to rest, from this far off its cell's centre.
    Symbol collectedOnLanding;
    Vec2 takeOff;
};

/// The parts of a Metered machine that do not depend on its base class.
namespace meters {

inline constexpr Vec2 kPosition{0, 77};

std::string folderOf(const Theme& theme, const MeterRules& rules);
bool isWanted(const Theme& theme, const MeterRules& rules);
Handle<CollectJackpot> makePlain(Theme& theme, const std::string& folder, const std::string& tip);
std::string tipFor(const MeterRules& rules, int target);
bool isMadeAtAttachment(const MeterRules& rules, const ThemeControl& control);
bool collect(Theme& theme, const MeterRules& rules, Vec2 from);
int collectReel(Theme& theme, const MeterRules& rules, Symbol key, int reel);

}  // namespace meters

/// Gives a machine a collect-to-win meter: `class ThemeFoo : public Metered<>`. Loading it, growing its pool and paying
/// it are Theme's work.
template <class Base = KitTheme>
class Metered : public Base {
public:
    /// `meterRules` must outlive the theme; the rest is for the base.
    void ctor(const MeterRules& meterRules, const auto&... description) {
        meterRules_ = &meterRules;
        Base::ctor(description...);
    }

    void setControl(ThemeControl& control) override {
        if (meters::isMadeAtAttachment(*meterRules_, control)) createCollectJackpot(0);
        Base::setControl(control);
    }

    void createCollectJackpot(int target) override {
        if (!meters::isWanted(*this, *meterRules_)) return;
        this->collectJackpot = makeMeter(meters::folderOf(*this, *meterRules_), meters::tipFor(*meterRules_, target));
    }

    void onReelStop(int reel) override {
        if (!meterRules_->collectedOnLanding.isNone()) collectReel(meterRules_->collectedOnLanding, reel);
        Base::onReelStop(reel);
    }

protected:
    /// Gives the meter, already showing.
    virtual Handle<CollectJackpot> makeMeter(const std::string& folder, const std::string& tip) {
        return meters::makePlain(*this, folder, tip);
    }

    /// Counts one item and flies it in from a point of the reel block. False, and nothing done, while no meter runs.
    bool collect(Vec2 from) { return meters::collect(*this, *meterRules_, from); }
    /// Collects every `key` of a reel of the result, bottom first, with one "j1" a spin. Gives how many flew.
    int collectReel(Symbol key, int reel) { return meters::collectReel(*this, *meterRules_, key, reel); }

private:
    const MeterRules* meterRules_ = nullptr;
};

}  // namespace valtoria
