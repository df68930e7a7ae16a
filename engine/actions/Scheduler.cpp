/*
 * Advances each scheduled node once per frame and afterwards lets go of those that are idle or no
 * longer running; `scheduled_` on the node keeps it from being listed twice.
 */
#include "engine/actions/Scheduler.h"

#include "engine/actions/ActionList.h"

namespace engine {

void Scheduler::add(Node& node) {
    if (!std::exchange(node.scheduled_, true)) nodes_.push_back(node.shared_from_this());
}

void Scheduler::advance(Seconds elapsed) {
    ++frame_;
    // By index, because callbacks add nodes; those wait for the next frame.
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        Node& node = *nodes_[i];
        node.timing_->advance(node, elapsed, frame_);
    }
}

void Scheduler::sweep() {
    bool anyLeft = false;
    for (auto& node : nodes_) {
        node->timing_->closeGaps();
        if (node->running_ && node->timing_->isBusy()) continue;
        // Cleared so that a later `add` can list the node again.
        node->scheduled_ = false;
        keepUntilFrameEnd(std::move(node));
        anyLeft = true;
    }
    if (anyLeft) std::erase(nodes_, nullptr);
}

}  // namespace engine
