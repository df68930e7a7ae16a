#pragma once

#include "native/net/KOSocket.h"
#include "src/Common/Prelude.h"

namespace valtoria {

class ConnectLostDialog;

/// Keeps the connection-lost dialog on the running scene from an error or close until the next open or message.
class ConnectLost : public Tracked {
public:
    static ConnectLost& getInstance();

    void onStateChange(native::MessageType type);
    void onSceneEntered();
    void show();

private:
    void hide();

    Handle<ConnectLostDialog> dialog_;
    bool lost_ = false;
};

}  // namespace valtoria
