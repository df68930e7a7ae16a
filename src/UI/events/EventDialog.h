#pragma once

#include "src/Model/EventRecord.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// Whole minutes, rounded up and never below 0.
std::string minutesLeft(const EventRecord& record);

/// What the events' dialogs share: a content node with one main button, its glow, a countdown and the payout.
class EventDialog : public CCSNode {
protected:
    void ctor(std::string_view layout, std::string_view contentName, const EventRecord& record);

    /// Adds the dialog to the scene, which it dims while the frames play.
    void open(FrameRange frames, int z = 0);
    /// Closes with the click sound, on this button or on the back key.
    void closeOn(Handle<Button> button);
    /// The button acts once. Its glow, if the layout has one, throbs while it is left alone.
    void setMainButton(std::string_view name, Callback action);
    /// Keeps "time" at the record's time left, and closes the dialog when that has run out.
    void countDown(Seconds interval);

    /// A point beside the main button, on the screen.
    Vec2 besideButton(Vec2 offset) const;
    /// Pays the record's pool in coins that fly from there, and closes when they have landed.
    void payPool(Vec2 offset);

    EventRecord record_;
    Handle<Node> content_;
    Handle<Button> mainButton_;
};

}  // namespace valtoria
