#pragma once

#include "engine/scene/Label.h"
#include "src/Common/Prelude.h"

namespace valtoria {

/// The countdown during which spins earn twice the experience. It runs on its label, so it ends silently with the
/// scene, and catches up with the wall clock when a covered scene returns.
class DoubleDiamonds : public Tracked {
public:
    bool isEnable() const { return enable_; }

    /// False, and nothing changes, while it runs or for no time at all. `onEnd` is called once the time is up.
    bool setTime(std::chrono::seconds duration, Callback onEnd);

private:
    void update();

    bool enable_ = false;
    std::chrono::seconds endTime_{};
    Handle<Label> label_;
    Callback onEnd_;
};

}  // namespace valtoria
