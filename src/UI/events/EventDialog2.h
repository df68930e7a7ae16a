/*
 * Loads the sale's layout, keeps the continuation in event, and gives showInvitation the names of
 * two nodes in that layout.
 */
#pragma once

#include "src/UI/events/SaleEventDialog.h"

namespace valtoria {

/// Announces the store sale.
class EventDialog2 : public SaleEventDialog {
public:
    void ctor(const EventRecord& record, Callback continuation) {
        SaleEventDialog::ctor("event/event2/dialog/MainScene.csb", record);
        event = std::move(continuation);
    }

    void show() { showInvitation("close", "gobuy"); }
};

}  // namespace valtoria
