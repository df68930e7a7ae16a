#pragma once

#include "src/UI/common/Scene.h"

namespace valtoria {

/// The home screen: the header, the pages of themes and the footer with the free bonus.
class LobbyScene : public Scene {
protected:
    void onEnter() override;
    void onExit() override;

private:
    void initLayout();
};

}  // namespace valtoria
