#pragma once

#include "src/Model/ThemeInfo.h"
#include "src/UI/bonus/BonusAnimation.h"
#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/UI/bonus/BonusScene.h"

namespace valtoria {

/// The classes of a machine's pick game, for its ThemeInfo. Leave `Animation` out when the screen reveals by itself.
template <class Dialog, class Screen, class Animation = void>
BonusUI bonusTrio(BonusLayouts layouts = {}) {
    BonusUI trio{.layouts = layouts};
    trio.dialog = [](BonusBaseControl& control) -> Handle<BonusBaseDialog> { return create<Dialog>(control); };
    trio.scene = [](BonusBaseControl& control) -> Handle<BonusScene> { return create<Screen>(control); };
    if constexpr (!std::is_void_v<Animation>) {
        trio.animation = [](BonusScene& screen) -> Handle<BonusAnimation> { return create<Animation>(screen); };
    }
    return trio;
}

}  // namespace valtoria
