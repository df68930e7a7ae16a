#pragma once

#include <array>
#include <chrono>

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The countdown of the happy hour, which opens its offer. It turns between two faces, and goes when the hour is over.
class HappyHourIcon : public CCSNode {
public:
    void ctor(std::chrono::seconds left);

    std::chrono::seconds left() const { return left_; }

private:
    struct Face {
        Handle<Button> button;
        Handle<Node> picture;
        std::chrono::seconds stay;
    };

    void addCCSNodeEventListener() override {}
    void onButton(TouchPhase phase);
    void tick();
    void swapFaces();

    std::chrono::seconds left_{};
    /// The one that shows comes first.
    std::array<Face, 2> faces_;
    std::chrono::seconds shownFor_{};
    Handle<Label> timeLabel_;
};

}  // namespace valtoria
