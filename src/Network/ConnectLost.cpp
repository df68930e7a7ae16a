/*
 * Turns connection events into one dialog that is shown or hidden. `lost_` is kept apart from the
 * dialog, so a loss reported before any scene runs, or lasting through a scene change, is shown by
 * `onSceneEntered`.
 */
#include "src/Network/ConnectLost.h"

#include "src/App.h"
#include "src/UI/common/ConnectLostDialog.h"
#include "src/Utils/Log.h"

namespace valtoria {

ConnectLost& ConnectLost::getInstance() {
    return app().instance<ConnectLost>();
}

void ConnectLost::onStateChange(native::MessageType type) {
    using enum native::MessageType;
    log::d("connect state change");
    if (type == socket_open || type == socket_message) hide();
    if (type == socket_error || type == socket_close) show();
}

void ConnectLost::onSceneEntered() {
    // Dropping the old scene's dialog makes `show` build another.
    if (const auto left = std::exchange(dialog_, {})) left->removeFromParent();
    if (lost_) show();
}

void ConnectLost::show() {
    lost_ = true;
    if (!director().runningScene()) return;
    if (!dialog_) dialog_ = create<ConnectLostDialog>();
    dialog_->show();
}

void ConnectLost::hide() {
    lost_ = false;
    if (const auto dialog = std::exchange(dialog_, {})) dialog->hide();
}

}  // namespace valtoria
