/*
 * Works as an invitation to a sale, with a date label added to the loaded layout.
 */
#pragma once

#include "src/UI/events/SaleEventDialog.h"

namespace valtoria {

/// Announces the sale that ends with a reward.
class EventDialog5 : public SaleEventDialog {
public:
    void ctor(const EventRecord& record, Callback continuation) {
        SaleEventDialog::ctor("event/event5/dialog/MainScene.csb", record);
        event = std::move(continuation);
        // Needs the base ctor to have run, since that sets content_. The text is fixed and does
        // not follow the record.
        content_->add(FONTS::create(12, "JUL 7TH", 12), kDatePlace);
    }

    void show() { showInvitation("Button_4", "Button_1"); }

private:
    static constexpr Vec2 kDatePlace{-160, -78};
};

}  // namespace valtoria
