#pragma once

#include <string>

#include "src/Controllers/events/EventControlInterface.h"

namespace valtoria {

class StoreDialog;

/// What the two store sales share: the client ends them by its own clock, and they retitle the store.
class SaleEventControl : public EventControlInterface {
public:
    explicit SaleEventControl(int id);

    void onExitLobby() override { refreshTime(); }
    void onExitTheme() override { refreshTime(); }

    /// Restyles a store that has just opened.
    virtual void dealStoreShow(StoreDialog& store);
    /// Ends the event.
    virtual void showEventStop() { removeEvent(); }

protected:
    /// The path of one of the event's files.
    std::string art(std::string_view file) const { return folder_ + std::string(file); }
    bool isHasRes() const;
    /// Has its art, and time left.
    bool isOnShow() const;
    /// The watch, which looks every second whether the time has run out. It lapses with the current scene.
    void refreshTime();

private:
    std::string folder_;
};

}  // namespace valtoria
