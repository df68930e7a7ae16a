#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// A dialog that sells coins.
class OfferDialog : public CCSNode {
public:
    /// Adds the dialog to the current scene.
    virtual void show();

    /// Set before `show` when the player could not pay for a spin.
    bool is_from_out_of_coins = false;
};

}  // namespace valtoria
