#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "src/Common/Fonts.h"

namespace valtoria {

/// The base of every dialog and panel that is drawn from a layout file. A whole dialog:
///
///     void ctor() { CCSNode::ctor("prize/prize.csb"); }
///     void loadControls() override { onClick("tuo/cha", [this] { hide(); }); }
///     void show() {
///         showMask(0.25s);
///         runTimeLine({0, 20});
///         addToScene();
///         hideOnBackKey();
///     }
///     void hide() override { close({.frames = {25, 40}}); }
///
/// Paths such as "tuo/cha" count from the layout's root.
class CCSNode : public Node {
public:
    /// Without a path nothing is loaded, and the subclass calls `init` itself.
    void ctor(std::string_view csbPath = {});
    virtual void init(std::string_view csbPath);

    /// Calls `event`, if there is one, and removes the dialog at once.
    virtual void hide();

    virtual void showMask(Seconds duration = 0.5s, float opacity = 200);
    virtual void hideMask(Seconds duration = 0.5s);

    /// Earlier timelines go on playing. Gives the time that one pass takes.
    Seconds runTimeLine(FrameRange range, bool loop = false, double speed = 1);
    /// Plays `opening` once and then loops `idle`, unless the dialog has begun to close by then.
    void runTimeLineThenLoop(FrameRange opening, FrameRange idle);
    void pauseTimeLine();

    /// Adds the dialog to the current scene.
    void addToScene(int z = 0);
    bool isHiding() const { return hiding_; }

    Handle<Layout> node;
    std::string csb;
    Handle<Node> CCSNodeMask;
    Handle<Timeline> currentTimeLine;
    /// What the dialog's opener wants done when it closes. It runs at most once, just before the removal.
    Callback event;

protected:
    struct Closing {
        FrameRange frames = {};
        /// Absent: as long as the frames take.
        std::optional<Seconds> maskFade = {};
        /// After the frames the whole dialog fades out over this time.
        Seconds fadeOut = 0s;
        /// Runs just after the removal.
        Callback then = {};
    };

    /// Makes the dialog modal. A panel that lets touches through overrides it with nothing.
    virtual void addCCSNodeEventListener();
    virtual void loadPlist() {}
    virtual void loadControls() {}

    /// The usual animated `hide`: frames, mask, `event`, removal. Only the first call acts, and answers true.
    bool close(Closing closing);
    /// The once-flag alone, for a `hide` of another shape: true the first time.
    bool beginHiding();

    /// Calls `action` when a touch on the button ends. Both give the button.
    Handle<Button> addTouchEvent(std::string_view path, Callback action);
    static Handle<Button> addTouchEvent(Handle<Button> button, Callback action);
    /// The same with the click sound "game2" first.
    Handle<Button> onClick(std::string_view path, Callback action);
    static Handle<Button> onClick(Handle<Button> button, Callback action);

    /// The next back press calls `action`.
    void onBackKey(Callback action);
    void hideOnBackKey();
    /// Keeps every back press from what lies under the dialog.
    void swallowBackKey();

    /// Sets the text of one of the layout's labels.
    Handle<Label> setText(std::string_view path, std::string_view text);
    /// Adds a new label to a layout child, `offset` from that child's middle.
    Handle<Label> addLabel(std::string_view path, int font, std::string_view text, Vec2 offset = {},
                           float size = FONTS::dsize);
    void setShown(std::string_view path, bool shown);

private:
    bool hiding_ = false;
};

/// A layout at `position` that is playing `frames`, for effects and ornaments. The caller adds it to a parent.
Handle<Layout> playLayout(std::string_view file, Vec2 position, FrameRange frames, bool loop = false);

}  // namespace valtoria
