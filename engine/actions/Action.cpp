/*
 * Hands an Action's calls on to the plan that its copies share.
 */
#include "engine/actions/Action.h"

#include "engine/actions/ActionPlan.h"

namespace engine {

Action::Action(std::shared_ptr<const ActionPlan> plan) : plan_(std::move(plan)) {}

Seconds Action::duration() const {
    return plan_->duration();
}

Action Action::eased(Easing easing) const {
    // When the plan offers no eased form, the result is this action unchanged.
    return plan_->eased(easing).value_or(*this);
}

}  // namespace engine
