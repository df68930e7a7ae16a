#pragma once

#include "engine/scene/Node.h"

namespace engine {

class DragView;

/// A node that takes the touches that begin in its box. Inside a scrolling view, a touch that turns into a drag is
/// cancelled and scrolls the view.
class Control : public Node {
public:
    Control();

    /// Called for a touch that ends inside, after `onTouch`. Each of the two replaces its earlier handler.
    void onTap(Callback handler);
    /// Hears every phase: `ended` for a release inside, `cancelled` for one outside.
    void onTouch(std::function<void(TouchPhase)> handler);

    /// Switches both the touch and the look (`setBright`). Touches pass through a control that takes none.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// A second switch for the touch alone; a control takes touches while both are on.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool takesTouches() const { return enabled_ && touchEnabled_; }
    /// The look alone.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    /// Whether a touch that the control takes is kept from what lies below it. On at first.
    void setSwallowsTouches(bool swallows);

    /// While a touch is held inside.
    bool isPressed() const { return pressed_; }

protected:
    /// Being pressed or bright has changed.
    virtual void refreshLook() {}
    /// Hears each phase before the handlers do.
    virtual void touched(TouchPhase, const Touch&) {}
    void onExit() override;

private:
    void listen();
    void began(const Touch& touch);
    void moved(const Touch& touch);
    void released(TouchPhase phase, const Touch& touch);
    void forward(TouchPhase phase, const Touch& touch);
    bool isDraggedAway() const;
    void finish(TouchPhase phase, const Touch& touch);
    void report(TouchPhase phase, const Touch& touch);
    void setPressed(bool pressed);

    Callback onTap_;
    std::function<void(TouchPhase)> onTouch_;
    Handle<DragView> dragView_;  ///< The scrolling view around the control, during a touch.
    ListenerId listener_{};
    bool enabled_ = true;
    bool touchEnabled_ = true;
    bool bright_ = true;
    bool swallows_ = true;
    bool held_ = false;
    bool pressed_ = false;
};

}  // namespace engine
