#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The running nodes that have an action or an update, so that a frame visits no other.
class Scheduler {
public:
    /// How many times `advance` has begun.
    std::uint64_t frame() const { return frame_; }
    ActionId newActionId() { return ActionId{++lastActionId_}; }

    void add(Node& node);
    void advance(Seconds elapsed);
    /// Lets go of the nodes that have come to rest or stopped running.
    void sweep();

private:
    std::vector<std::shared_ptr<Node>> nodes_;
    std::uint64_t frame_ = 0;
    std::uint64_t lastActionId_ = 0;
};

}  // namespace engine
