#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The connect-or-later panel of the account choice.
class FacebookLogin : public CCSNode {
public:
    void ctor(Callback onConnect, Callback onLater);
};

}  // namespace valtoria
