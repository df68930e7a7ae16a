#pragma once

#include "src/UI/common/Scene.h"

namespace valtoria {

/// The account choice: connect the social network, or play on as a local user.
class FacebookLoginScene : public Scene {
protected:
    void onEnter() override;

private:
    void initLayout();
};

}  // namespace valtoria
