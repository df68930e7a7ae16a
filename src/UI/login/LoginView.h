#pragma once

#include "src/Common/Prelude.h"

namespace valtoria {

/// The start view: the title picture with its waiting dots.
class LoginView : public Node {
public:
    void ctor();
};

}  // namespace valtoria
