#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// Asks the player to rate the game, and opens its page in the store.
class RateUsDailog : public CCSNode {
public:
    /// The preference that counts towards the next prompt; 0 once the player has gone to the store.
    static constexpr const char* kCounterKey = "rateus";

    /// `callback` runs after the dialog has gone.
    void ctor(Callback callback = {});

    void show();
    void hide() override;

private:
    void initEvents();

    Callback callback_;
};

}  // namespace valtoria
