#pragma once

#include "engine/scene/Sprite.h"
#include "src/Common/Prelude.h"

namespace valtoria {

/// A collect meter's speech bubble. Its origin is the tip of its tail.
class TipBubble : public Sprite {
public:
    /// `folder` is the meter's.
    void ctor(const std::string& folder, std::string_view text);

    /// Shows for a while, counted from now, then fades and removes itself.
    void linger();
};

}  // namespace valtoria
