#pragma once

#include "engine/scene/SceneNode.h"
#include "src/Common/Prelude.h"

namespace valtoria {

/// Base of every full screen. One that can be covered by `push` hears `onExit` and `onEnter` for that too, with
/// `isCovered` true.
class Scene : public SceneNode {
public:
    void ctor();

    /// Where a screen puts its content. Dialogs go on the scene itself, above it.
    Node& layer() const { return *layer_; }
    void addNode(Node& node, int z = 0);

    /// From the next frame on this scene is the only one. The back key on it leads to the quit prompt.
    void run();
    /// Covers the running scene, until this one calls `pop`.
    void push();
    void pop();

    /// The connection was lost, and is back. Timers and actions run on meanwhile.
    virtual void onPause() {}
    virtual void onResume() {}

    /// Whether the player is at a machine here. Tournament prizes wait meanwhile.
    virtual bool isPlaying() const { return false; }

protected:
    /// Hears every phase of every touch that reaches the content layer, after whatever lies on it, and takes the touch
    /// without swallowing it. It does nothing else here.
    virtual bool onTouchEvent(const Touch& touch, TouchPhase phase);
    /// Becomes the current scene.
    void onEnter() override;
    /// Cancels the scene's timers and releases the textures that nothing uses.
    void onExit() override;

private:
    Handle<Node> layer_;
    bool isListening_ = false;
};

namespace kovi {

/// The current scene: the parent of dialogs and the default group of timers. Empty until the first has entered.
Handle<Scene> scene();
/// For a caller that opens something on a scene that it has just `run`, before that has entered.
void setScene(Scene& scene);

}  // namespace kovi
}  // namespace valtoria
