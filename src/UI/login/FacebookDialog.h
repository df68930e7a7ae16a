#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The prompt to connect the social account, for a player who uses a social feature without one.
class FacebookDialog : public CCSNode {
public:
    void ctor();
    void show();
    void hide() override;

protected:
    void loadControls() override;

private:
    void addReward();
};

}  // namespace valtoria
