/*
 * Keeps the actions of one node in slots that are emptied when an action ends but not erased, so
 * indexes hold while callbacks add or stop actions. Both ways of ending, by `stop` or by running
 * out, go through `retire`, which keeps `liveCount_` equal to the number of filled slots.
 */
#include "engine/actions/ActionList.h"

namespace engine {

void ActionList::add(ActionId id, const Action& action, Node& node, std::uint64_t frame) {
    auto run = action.plan().start(node);
    actions_.push_back(std::make_shared<Running>(Running{id, action, std::move(run), frame}));
    ++liveCount_;
}

void ActionList::stop(ActionId id) {
    for (auto& slot : actions_) {
        if (slot && slot->id == id) return retire(slot);
    }
}

void ActionList::stopAll() {
    for (auto& slot : actions_) {
        if (slot) retire(slot);
    }
}

void ActionList::setUpdate(std::function<void(Seconds)> update, std::uint64_t frame) {
    // A replacement takes over without missing a frame.
    if (update_) {
        keepUntilFrameEnd(std::move(update_));
    } else {
        updateBegunIn_ = frame;
    }
    if (update) update_ = std::make_shared<std::function<void(Seconds)>>(std::move(update));
}

void ActionList::advance(Node& node, Seconds elapsed, std::uint64_t frame) {
    for (std::size_t i = 0; i < actions_.size() && node.isRunning(); ++i) {
        Running* running = actions_[i].get();
        if (!running || running->begunIn == frame) continue;
        const bool ended = running->run->advance({node, running->stopped}, elapsed).has_value();
        // A callback may have stopped the action inside this very call. Its slot is then empty
        // already, and a second `retire` would dereference null.
        if (ended && !running->stopped) retire(actions_[i]);
    }
    if (update_ && updateBegunIn_ != frame && node.isRunning()) (*update_)(elapsed);
}

void ActionList::retire(std::shared_ptr<Running>& slot) {
    slot->stopped = true;
    --liveCount_;
    keepUntilFrameEnd(std::move(slot));
}

}  // namespace engine
