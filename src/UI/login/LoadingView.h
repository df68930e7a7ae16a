#pragma once

#include "src/Common/Prelude.h"

namespace valtoria {

/// A theme's loading screen, put over its still hidden siblings.
class LoadingView : public Node {
public:
    void ctor(int themeId);

    /// The time from now until the view can be gone, its fade included.
    Seconds getEndTime() const;
    /// Hides so as to be gone after `time`.
    void hideOnTime(Seconds time);
    /// Makes its siblings visible and fades away over them.
    void hide();

private:
    Handle<Node> mask_;
    Handle<Node> bg_;
    Handle<Node> logo_;
    Handle<Node> pointParent_;
    Seconds startTime_{};
};

}  // namespace valtoria
