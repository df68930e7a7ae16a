#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/input/Touch.h"

namespace engine {

class ActionList;
class Canvas;
struct Listener;

/// Names one running action or one listener of a node. The default names nothing.
enum class ActionId : std::uint64_t {};
enum class ListenerId : std::uint64_t {};

/// Allocates a T and then calls its `ctor`, which, unlike a constructor, reaches the overrides of T.
template <class T, class... Args>
std::shared_ptr<T> construct(Args&&... args) {
    auto object = std::make_shared<T>();
    object->ctor(std::forward<Args>(args)...);
    return object;
}

/// Puts off the release of something that may be running right now.
void keepUntilFrameEnd(std::shared_ptr<const void> object);

/// Makes a node. It lives to the end of the frame, and beyond that for as long as it has a parent.
template <class T, class... Args>
Handle<T> create(Args&&... args) {
    auto node = construct<T>(std::forward<Args>(args)...);
    keepUntilFrameEnd(node);
    return node.get();
}

/// An element of the scene graph. A parent owns its children; everything else holds a Handle.
///
/// A node has a box of `size`, whose `anchor` point lies at `position` in the parent's box and is the centre of its
/// scale and rotation. Opacity and colour multiply down the tree. Children are drawn by rising z, equal ones in the
/// order added, those below 0 behind the node itself.
class Node : public Tracked, public std::enable_shared_from_this<Node> {
public:
    Node();
    ~Node() override;
    void ctor() {}

    // The tree

    /// A child that has a parent already is moved here, and keeps its actions.
    void addChild(Node& child, int z = 0);

    template <class T>
    Handle<T> add(Handle<T> child, int z = 0) {
        addChild(*child, z);
        return child;
    }

    template <class T>
    Handle<T> add(Handle<T> child, Vec2 position, int z = 0) {
        child->setPosition(position);
        return add(std::move(child), z);
    }

    /// Ends the actions and updates of this node and all below it. The node lives to the end of the frame.
    void removeFromParent();
    void removeAllChildren();
    /// Does nothing when there is no such child.
    void removeChild(std::string_view name);

    Handle<Node> parent() const;
    /// A copy in drawing order, so that the tree may change while it is walked.
    std::vector<Handle<Node>> children() const;
    std::size_t childCount() const;

    /// The node at a path of child names such as "tuo/yes"; empty when there is none, or it is no T.
    template <class T = Node>
    Handle<T> find(std::string_view path) const {
        return dynamic_cast<T*>(lookUp(path));
    }

    template <class T = Node>
    Handle<T> findByTag(int tag) const {
        return dynamic_cast<T*>(lookUp(tag));
    }

    /// As `find`, for a node that the art must provide. A missing one is reported and replaced by a blank T.
    template <class T = Node>
    Handle<T> child(std::string_view path) {
        if (auto found = find<T>(path)) return found;
        auto blank = create<T>();
        standInFor(path, *blank);
        return blank;
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return z_; }
    void setZOrder(int z);

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    // Place and look

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees about the vertical axis, or about the axis that `orbitTilt` leans.
    float orbit() const { return orbit_; }
    void setOrbit(float degrees) { orbit_ = degrees; }
    /// Degrees, counter-clockwise, by which the axis of the orbit turn leans away from the vertical.
    float orbitTilt() const { return orbitTilt_; }
    void setOrbitTilt(float degrees) { orbitTilt_ = degrees; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// From 0 to 255.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// Running, and visible together with all its ancestors.
    bool isShown() const;
    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    /// Local points count from the lower left corner of the node's box.
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// Where the node's anchor is on the screen.
    Vec2 worldPosition() const;
    /// The box as the parent sees it.
    Rect bounds() const;
    /// Whether a screen point lies in the node's box and is not cut off by an ancestor's clipping.
    bool hits(Vec2 world) const;

    // Time. All of it runs only while the node is running, starts on the next frame, and dies with the node.

    ActionId runAction(const Action& action);
    /// Calls back once. It is an action: `stopAllActions` cancels it.
    ActionId after(Seconds delay, Callback callback);
    /// Calls back after each interval. It is an action as well.
    ActionId every(Seconds interval, Callback callback);
    /// Both are safe from within the action's own callback: nothing further of it runs.
    void stopAction(ActionId id);
    void stopAllActions();
    bool hasActions() const;

    /// Replaces the node's one per-frame update; an empty function ends it. It is not an action.
    void setUpdate(std::function<void(Seconds)> update);

    // Input

    ListenerId addTouchListener(TouchListener listener);
    /// Hears each key release while the node is running, visible or not. All listeners hear it, top-most first,
    /// except that any listener on the overlay keeps it from the scene.
    ListenerId addKeyListener(std::function<void(Key)> listener);
    void removeListener(ListenerId id);

    /// Draws the node and all below it, unless it is invisible. The canvas is in the parent's coordinates.
    void render(Canvas& canvas);

protected:
    /// The node has joined the running scene, or that scene has started or been uncovered. Parents hear it first.
    virtual void onEnter() {}
    /// The reverse. Children hear it first.
    virtual void onExit() {}

    /// Draws the node's own content, in its box's coordinates.
    virtual void draw(Canvas&) {}
    /// Draws the children behind, the node itself and the children in front. The canvas has the node's transform and
    /// colour already. A node that clips or distorts wraps this.
    virtual void visit(Canvas& canvas);
    /// Whether the node's clipping lets a point, in its box's coordinates, through to its children.
    virtual bool letsThrough(Vec2) const { return true; }
    /// A part of this node whose children `find` treats as the node's own.
    virtual const Node* innerNode() const { return nullptr; }
    /// Tells a developer which node this is, in a report of missing art.
    virtual std::string origin() const;

private:
    friend class Director;
    friend class InputDispatcher;
    friend class Scheduler;

    void enterTree();
    void exitTree();
    void insertChild(std::shared_ptr<Node> child);
    void eraseChild(const Node& child);
    bool leaveParent();
    void stopTree();
    ActionList& timing();
    void scheduleIfBusy();
    Node* childNamed(std::string_view name) const;
    Node* lookUp(std::string_view path) const;
    Node* lookUp(int tag) const;
    void standInFor(std::string_view path, Node& blank);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;  ///< In drawing order.
    std::unique_ptr<ActionList> timing_;           ///< Made on first use: most nodes stand still.
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::string name_;
    int tag_ = -1;
    int z_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float orbit_ = 0;
    float orbitTilt_ = 0;
    float opacity_ = 255;
    Color color_;
    bool visible_ = true;
    bool running_ = false;
    bool scheduled_ = false;
};

}  // namespace engine
