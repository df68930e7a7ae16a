#pragma once

#include "src/UI/events/EventDialog.h"

namespace valtoria {

/// The dialogs of the two sales, which open and close alike.
class SaleEventDialog : public EventDialog {
public:
    /// Runs `event` at once, and lingers a moment after its closing frames.
    void hide() override;

protected:
    static constexpr FrameRange kOpening{0, 20};

    void ctor(std::string_view layout, const EventRecord& record);
    /// Shows the sale's countdown and the way to the store, which then takes `event` over.
    void showInvitation(std::string_view closeName, std::string_view buyName);
    /// Shows a reward that can only be collected: from `offset` beside the button, and with `onCollected` after it.
    void showReward(Vec2 offset, Callback onCollected);

private:
    void goToStore();

    Handle<Button> closeButton_;
};

}  // namespace valtoria
