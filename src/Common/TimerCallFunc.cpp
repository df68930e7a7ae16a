#include "src/Common/TimerCallFunc.h"

#include "src/App.h"
#include "src/UI/common/Scene.h"

namespace valtoria {
namespace {

TimerGroup orCurrentScene(std::optional<TimerGroup> group) {
    return group ? std::move(*group) : TimerGroup(Handle<Node>(kovi::scene()));
}

bool exists(const TimerGroup& group) {
    const auto* scene = std::get_if<Handle<Node>>(&group);
    return !scene || *scene;
}

}  // namespace

TimerCallFunc& TimerCallFunc::getInstance() {
    return app().instance<TimerCallFunc>();
}

bool TimerCallFunc::Call::isWanted() const {
    return !owner.expired() && exists(group);
}

void TimerCallFunc::addCallFunc(Callback fn, Seconds delay, const Tracked& owner, std::optional<TimerKey> key,
                                std::optional<TimerGroup> group) {
    TimerGroup chosen = orCurrentScene(std::move(group));
    if (!fn || !exists(chosen)) return;
    if (key && findCall(*key, chosen) != calls_.end()) return;

    const auto call = calls_.insert(calls_.end(), {std::move(fn), owner.lifetime(), key, std::move(chosen)});
    call->action = director().overlay().after(delay, bound(*this, [this, call] { fire(call); }));
}

void TimerCallFunc::unscheduleFunc(const TimerKey& key, std::optional<TimerGroup> group) {
    const auto call = findCall(key, orCurrentScene(std::move(group)));
    if (call != calls_.end()) cancel(call);
}

void TimerCallFunc::clearGroup(const TimerGroup& group) {
    for (auto call = calls_.begin(); call != calls_.end();) {
        call = call->group == group ? cancel(call) : std::next(call);
    }
}

TimerCallFunc::Calls::iterator TimerCallFunc::findCall(const TimerKey& key, const TimerGroup& group) {
    // The call of a dead owner must not hinder a new object at the same address.
    return std::ranges::find_if(
        calls_, [&](const Call& call) { return call.key == key && call.group == group && call.isWanted(); });
}

TimerCallFunc::Calls::iterator TimerCallFunc::cancel(Calls::iterator call) {
    director().overlay().stopAction(call->action);
    return calls_.erase(call);
}

void TimerCallFunc::fire(Calls::iterator call) {
    // Off the list first, so that the function can schedule itself again.
    const Call due = std::move(*call);
    calls_.erase(call);
    if (due.isWanted()) due.fn();
}

}  // namespace valtoria
