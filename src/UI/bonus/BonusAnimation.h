#pragma once

#include "src/UI/bonus/BonusScene.h"

namespace valtoria {

/// The reveal of one pick, played at the picked item. A machine's class describes it, and may dress it in `show`.
class BonusAnimation : public CCSNode {
public:
    /// Its layout is the machine's `BonusLayouts::reveal`.
    struct Look {
        FrameRange frames;
        /// From the item to the layout's origin, before the item's scale.
        Vec2 offset{-100, -100};
        /// The drawing order of the reveal and the value; absent, the item's.
        std::optional<int> z;

        /// The value appears small after `valueDelay`, and grows to its size.
        Seconds valueDelay = 0.5s;
        Seconds valueGrowth = 20_frames;
        Vec2 valueOffset;
        /// How large a word ends up, against a number.
        float wordScale = 1;
    };

    void ctor(BonusScene& pickScreen, const Look& look);

    /// Plays the reveal, has the pick screen apply the value when its frames end, and goes a moment later.
    virtual void show(Node& item, const BonusValue& value);

protected:
    void addCCSNodeEventListener() override {}

    /// The two halves of `show`: the layout, which calls `done` when its frames end, and the value, which may be empty.
    void playAt(Node& item, Callback done);
    Handle<Node> growValue(Node& item, const BonusValue& value);

    Handle<BonusScene> scene;

private:
    Look look_;
};

}  // namespace valtoria
