#pragma once

#include "src/Controllers/settings/SettingControl.h"
#include "src/UI/common/Scene.h"
#include "src/UI/settings/SettingDialog.h"
#include "tests/support/Game.h"

namespace valtoria {

/// Opens the settings on an empty scene, and waits until they stand still.
inline void openSettings(Game& game) {
    create<Scene>()->run();
    game.frame();
    create<SettingDialog>(SettingControl::getInstance())->show();
    game.advance(0.5s);
}

}  // namespace valtoria
