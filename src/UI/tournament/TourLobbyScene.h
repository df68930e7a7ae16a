#pragma once

#include "src/UI/common/Scene.h"

namespace valtoria {

class TourLobbyControl;

/// Where the player picks a running tournament, looks at past results and reads the help.
class TourLobbyScene : public Scene {
public:
    void onResume() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initLayout();

    std::shared_ptr<TourLobbyControl> ctl_;
};

}  // namespace valtoria
