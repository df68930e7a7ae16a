#pragma once

#include "src/UI/events/EventDialog.h"

namespace valtoria {

/// Takes the quit prompt's place while there is a pool to lose sight of.
class EventExitDialog0 : public EventDialog {
public:
    /// The one that is on screen, or a new one. It goes with its scene.
    static EventExitDialog0& getInstance();

    void ctor();
    /// Opens the warning, or closes it once it is open.
    void onBackSpace(const EventRecord& record);
    void hide() override;

private:
    enum class Status { idle, opening, open };

    void fill();
    void show();

    Status status_ = Status::idle;
};

}  // namespace valtoria
