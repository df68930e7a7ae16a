#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// Greets a new player with the starting coins, and then points at the free bonus.
class WelComeDialog : public CCSNode {
public:
    void ctor();

    void show();
    void hide() override;

protected:
    void loadControls() override;
};

}  // namespace valtoria
