#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The tutorial pointer, which marks the control to touch next and lets every touch through.
class Instruction : public CCSNode {
public:
    static constexpr Vec2 kAtBonusCollect{320, -34};
    static constexpr Vec2 kAtSpinButton{640, -30};

    /// The tutorial's art may be absent from the device.
    static bool canShow();
    /// The pointer on the current scene, if there is one.
    static Handle<Instruction> instance();

    void ctor(Vec2 position = {});

    void show();

protected:
    void addCCSNodeEventListener() override {}
};

}  // namespace valtoria
