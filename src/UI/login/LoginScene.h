#pragma once

#include "src/UI/common/Scene.h"

namespace valtoria {

/// Shows the start view while a login is under way.
class LoginScene : public Scene {
protected:
    void onEnter() override;
};

}  // namespace valtoria
