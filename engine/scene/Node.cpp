/*
 * Keeps the scene tree: ownership, entering and leaving the running scene, lookups, and each
 * node's actions and listeners. `onEnter` and `onExit` may change the tree while it is walked, so
 * those walks go over copies of the child list and check each child's parent again. What is taken
 * out is handed to `keepUntilFrameEnd`, since its own code may still be running. Actions sit in a
 * list made on demand, and the node joins the scheduler once it is both running and busy.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/actions/ActionList.h"
#include "engine/actions/Scheduler.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // Children can outlive their parent while something else still shares them, so their plain
    // `parent_` pointers must be cleared.
    expireHandles();
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node& child, int z) {
    // The walk starts at this node, so adding a node to itself is refused as well.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &child) throw std::logic_error("a node cannot be added below itself");
    }
    while (child.parent_) child.leaveParent();
    // `insertChild` sorts by `z_`, so this comes first. The child must be owned by a `shared_ptr`,
    // or `shared_from_this` throws.
    child.z_ = z;
    child.parent_ = this;
    insertChild(child.shared_from_this());
    if (running_) child.enterTree();
}

void Node::removeFromParent() {
    // `stopTree` is what sets removal apart from a move: `addChild` calls `leaveParent` alone, and
    // the actions survive.
    if (parent_ && leaveParent()) stopTree();
}

/// False when an `onExit` has given the node a new parent.
bool Node::leaveParent() {
    keepUntilFrameEnd(shared_from_this());
    const Node* former = parent_;
    exitTree();
    // `exitTree` ran `onExit`, which may have moved the node or put it back into the running tree.
    // It is taken out only if neither happened.
    if (parent_ == former && !running_) std::exchange(parent_, nullptr)->eraseChild(*this);
    return !parent_;
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector{children_}) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

void Node::removeChild(std::string_view name) {
    if (Node* child = childNamed(name)) child->removeFromParent();
}

void Node::insertChild(std::shared_ptr<Node> child) {
    // The upper bound places a child behind those with equal z: a new 0 among 0, 0, 5 becomes the
    // third.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

void Node::eraseChild(const Node& child) {
    // The child must be in the list; erasing at the end iterator is undefined.
    children_.erase(std::ranges::find(children_, &child, &std::shared_ptr<Node>::get));
}

void Node::setZOrder(int z) {
    if (std::exchange(z_, z) == z || !parent_) return;
    // The parent's list may hold the only owner, so this one keeps the node alive between erasing
    // and inserting.
    auto self = shared_from_this();
    parent_->eraseChild(*this);
    parent_->insertChild(std::move(self));
}

void Node::enterTree() {
    if (running_) return;
    // Set before `onEnter`, so that actions started there are scheduled at once. Children added
    // there enter through `addChild`, and the check at the top makes the loop's second call
    // harmless.
    running_ = true;
    scheduleIfBusy();
    onEnter();
    for (const auto& child : std::vector{children_}) {
        if (running_ && child->parent_ == this) child->enterTree();
    }
}

void Node::exitTree() {
    if (!running_) return;
    // The actions are not stopped here: they stay in `timing_`, and `enterTree` schedules them
    // again.
    running_ = false;
    for (const auto& child : std::vector{children_}) {
        if (!running_ && child->parent_ == this) child->exitTree();
    }
    onExit();
}

void Node::stopTree() {
    stopAllActions();
    setUpdate({});
    for (const auto& child : children_) child->stopTree();
}

Handle<Node> Node::parent() const {
    return parent_;
}

std::vector<Handle<Node>> Node::children() const {
    std::vector<Handle<Node>> handles;
    handles.reserve(children_.size());
    for (const auto& child : children_) handles.emplace_back(child.get());
    return handles;
}

std::size_t Node::childCount() const {
    return children_.size();
}

Node* Node::childNamed(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return innerNode() ? innerNode()->childNamed(name) : nullptr;
}

Node* Node::lookUp(std::string_view path) const {
    const auto slash = path.find('/');
    // For "tuo/yes" this finds "tuo" and looks up "yes" below it. Only the first child of a name
    // is followed; without a slash the whole path is the name.
    Node* child = childNamed(path.substr(0, slash));
    return child && slash != std::string_view::npos ? child->lookUp(path.substr(slash + 1)) : child;
}

Node* Node::lookUp(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return innerNode() ? innerNode()->lookUp(tag) : nullptr;
}

void Node::standInFor(std::string_view path, Node& blank) {
    director().reportMissing(fmt::format("child \"{}\" of {}", path, origin()));
    const auto slash = path.rfind('/');
    Node* holder = slash == std::string_view::npos ? nullptr : lookUp(path.substr(0, slash));
    // For "a/b/c" the holder is "a/b" and the name "c". Without a slash, `npos + 1` wraps to 0 and
    // the whole path is the name.
    blank.setName(std::string{path.substr(slash + 1)});
    (holder ? holder : this)->addChild(blank);
}

std::string Node::origin() const {
    return parent_ ? fmt::format("{}/{}", parent_->origin(), name_) : name_;
}

ActionList& Node::timing() {
    if (!timing_) timing_ = std::make_unique<ActionList>();
    if (!scheduled_) timing_->closeGaps();
    return *timing_;
}

void Node::scheduleIfBusy() {
    if (running_ && timing_ && timing_->isBusy()) director().scheduler().add(*this);
}

ActionId Node::runAction(const Action& action) {
    Scheduler& scheduler = director().scheduler();
    const ActionId id = scheduler.newActionId();
    timing().add(id, action, *this, scheduler.frame());
    // Must follow `add`, because the node is scheduled only if its list is busy. A node outside
    // the running scene waits for `enterTree`.
    scheduleIfBusy();
    return id;
}

ActionId Node::after(Seconds delay, Callback callback) {
    return runAction(act::sequence({act::delay(delay), act::call(std::move(callback))}));
}

ActionId Node::every(Seconds interval, Callback callback) {
    return runAction(act::forever(act::sequence({act::delay(interval), act::call(std::move(callback))})));
}

void Node::stopAction(ActionId id) {
    if (timing_) timing_->stop(id);
}

void Node::stopAllActions() {
    if (timing_) timing_->stopAll();
}

bool Node::hasActions() const {
    return timing_ && timing_->hasActions();
}

void Node::setUpdate(std::function<void(Seconds)> update) {
    // Spares `stopTree` from making a list for each node that never had one.
    if (!update && !timing_) return;
    timing().setUpdate(std::move(update), director().scheduler().frame());
    scheduleIfBusy();
}

ListenerId Node::addTouchListener(TouchListener listener) {
    const ListenerId id = director().input().newListenerId();
    listeners_.push_back(std::make_shared<Listener>(Listener{id, std::move(listener), {}}));
    return id;
}

ListenerId Node::addKeyListener(std::function<void(Key)> listener) {
    const ListenerId id = director().input().newListenerId();
    listeners_.push_back(std::make_shared<Listener>(Listener{id, std::nullopt, std::move(listener)}));
    return id;
}

void Node::removeListener(ListenerId id) {
    const auto found = std::ranges::find(listeners_, id, &Listener::id);
    if (found == listeners_.end()) return;
    (*found)->removed = true;
    // Takes its share before `erase` invalidates `found`. The listener may be the one now being
    // called.
    keepUntilFrameEnd(*found);
    listeners_.erase(found);
}

}  // namespace engine
