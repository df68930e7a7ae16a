#pragma once

#include "src/UI/common/Scene.h"

namespace valtoria {

class LobbyScene : public Scene {
protected:
    void onEnter() override;
};

}  // namespace valtoria
