#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// A dialog that sells coins: the store, or one of the special offers.
class OfferDialog : public CCSNode {
public:
    /// Puts the dialog on the current scene.
    virtual void show() = 0;

    /// The layout's main node.
    Handle<Node> root;
    /// Set before `show` when the player could not pay for a spin.
    bool is_from_out_of_coins = false;
};

}  // namespace valtoria
