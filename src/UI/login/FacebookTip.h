#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The confirmation before a social logout.
class FacebookTip : public CCSNode {
public:
    void ctor();
    void show();

protected:
    void loadControls() override;
};

}  // namespace valtoria
