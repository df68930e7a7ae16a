#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a full screen. It hears `onEnter` before its children and `onExit` after them.
class SceneNode : public Node {
public:
    /// True from just before the `onExit` that a push causes until the `onEnter` of its return has ended. A covered
    /// scene that is dropped hears a second `onExit`, with this false.
    bool isCovered() const { return covered_; }

    /// Whether its first frame can be drawn without the renderer taking or decoding pictures in it. Asked once a
    /// frame before a new scene replaces one that shows, which stays meanwhile: a frame or two at most.
    virtual bool isReadyToShow() { return true; }

protected:
    /// Follows every `onEnter`, once the whole tree has entered.
    virtual void onTransitionFinish() {}

private:
    friend class Director;

    bool covered_ = false;
};

}  // namespace engine
