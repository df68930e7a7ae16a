#pragma once

#include "src/Common/Prelude.h"

namespace engine {
class Button;
}

namespace valtoria {

/// The throbbing highlight over a buy button. It is a child of its dialog, and ends with it.
class BuyPulse : public Node {
public:
    /// Swells to `scale`, settles and rests, for ever.
    static Action throb(float scale);

    /// `glow` may be empty, for a button that stays calm. `inner` names the child of `glow` that throbs with it.
    void ctor(Button& button, Handle<Node> glow, std::string_view inner, Callback onBuy);

    /// Begins once the player has had time to read the dialog, unless the button has been pressed by then.
    void startSoon();
    void showEffect();
    void stopEffect();

private:
    Handle<Node> glow_;
    Handle<Node> inner_;
    bool isTouchedButton_ = false;
};

}  // namespace valtoria
