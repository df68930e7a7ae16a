#pragma once

#include <chrono>

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The countdown of the happy hour, which opens its offer.
class HappyHourIcon : public CCSNode {
public:
    void ctor(std::chrono::seconds left) { left_ = left; }

    std::chrono::seconds left() const { return left_; }

private:
    std::chrono::seconds left_{};
};

}  // namespace valtoria
