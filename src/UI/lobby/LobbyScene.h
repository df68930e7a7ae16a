#pragma once

#include "engine/render/Picture.h"
#include "src/UI/common/Scene.h"

namespace valtoria {

/// The home screen: the header, the pages of themes and the footer with the free bonus.
class LobbyScene : public Scene {
protected:
    void onEnter() override;
    void onExit() override;

private:
    void initLayout();

    /// Held ready, so that tapping a machine does not wait for it.
    Picture loadingBackground_;
};

}  // namespace valtoria
