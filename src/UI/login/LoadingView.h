#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "src/Common/Prelude.h"

namespace valtoria {

/// A theme's loading screen, put over its still hidden siblings.
class LoadingView : public Node {
public:
    static constexpr std::string_view kBackground = "loading/bg.jpg";

    void ctor(int themeId);

    /// Has the pictures that the view shows for the theme, its background and the theme's logo, decode in the
    /// background from now on. They are to be held until the view shows them.
    static std::vector<Picture> decodeAhead(int themeId, const Tracked& owner);

    /// The time from now until the view can be gone, its fade included.
    Seconds getEndTime() const;
    /// Hides so as to be gone after `time`.
    void hideOnTime(Seconds time);
    /// Makes its siblings visible and fades away over them, once the renderer holds their pictures.
    void hide();
    /// Calls `step` after `delay` on the clock of the entry behind the view: one that stands still from the planned
    /// start of the fade until the fade really starts, so that what comes after it keeps its time to the view's end.
    void afterOnEntryClock(Seconds delay, const Tracked& owner, Callback step);

private:
    /// Makes its siblings visible behind the cover, which takes their touches.
    void showBehind();
    void keepResident();
    bool drawsUnseen(const DrawList& behind);

    Handle<Node> mask_;
    Handle<Node> bg_;
    Handle<Node> logo_;
    Handle<Node> pointParent_;
    Seconds startTime_{};
    /// From `hideOnTime` on.
    std::optional<Seconds> plannedFade_;
    bool isFading_ = false;
    /// Steps due after the planned start of the fade, and how long after.
    std::vector<std::pair<Seconds, Callback>> afterFade_;
    std::optional<ListenerId> coverListener_;
    std::size_t unseenDrawn_ = 0;
    bool isResident_ = false;
    bool wantsBehind_ = false;
    bool wantsHide_ = false;
};

}  // namespace valtoria
