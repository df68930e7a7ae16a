#include "src/UI/login/WaitingDots.h"

#include "engine/layout/LayoutWarmUp.h"
#include "engine/scene/Sprite.h"

namespace valtoria {

void WaitingDots::ctor() {
    constexpr int kDots = 3;
    constexpr int kSpacing = 8;
    constexpr Seconds kBeat = 0.15s;
    constexpr Seconds kCycle = 2 * kDots * kBeat;

    for (int i = 1; i <= kDots; ++i) {
        const Seconds wait = (2 * i - 1) * kBeat;
        auto dot = add(create<Sprite>("loading/point.png"), {kSpacing * i, 0});
        dot->setName("dot");
        dot->setVisible(false);
        dot->runAction(
            act::forever(act::sequence({act::delay(wait), act::show(), act::delay(kCycle - wait), act::hide()})));
    }
    // Hidden at first, the dots would be decoded in the frame that first shows one.
    add(create<LayoutWarmUp>())->keep(picturesOf(*this));
}

}  // namespace valtoria
