#pragma once

#include "engine/actions/ActionPlan.h"
#include "engine/scene/Node.h"

namespace engine {

/// The running actions and the update of one node. Its callbacks may change it in any way while it advances: what
/// ends leaves a gap, which `closeGaps` removes later. `frame` is the Scheduler's count; nothing advances in the
/// frame in which it began.
class ActionList {
public:
    void add(ActionId id, const Action& action, Node& node, std::uint64_t frame);
    void stop(ActionId id);
    void stopAll();
    void setUpdate(std::function<void(Seconds)> update, std::uint64_t frame);

    bool hasActions() const { return liveCount_ > 0; }
    bool isBusy() const { return hasActions() || update_; }

    void advance(Node& node, Seconds elapsed, std::uint64_t frame);
    /// Never during `advance`.
    void closeGaps() {
        if (liveCount_ != actions_.size()) std::erase(actions_, nullptr);
    }

private:
    struct Running {
        ActionId id;
        Action action;
        std::unique_ptr<ActionRun> run;
        std::uint64_t begunIn;
        bool stopped = false;
    };

    void retire(std::shared_ptr<Running>& slot);

    std::vector<std::shared_ptr<Running>> actions_;
    std::size_t liveCount_ = 0;
    std::shared_ptr<const std::function<void(Seconds)>> update_;
    std::uint64_t updateBegunIn_ = 0;
};

}  // namespace engine
