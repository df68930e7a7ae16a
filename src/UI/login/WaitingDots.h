#pragma once

#include "src/Common/Prelude.h"

namespace valtoria {

/// Three dots to the right of its position that appear one after another and vanish together, for ever.
class WaitingDots : public Node {
public:
    void ctor();
};

}  // namespace valtoria
