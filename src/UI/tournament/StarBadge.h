#pragma once

#include "src/Common/Prelude.h"

namespace valtoria {

/// "+n" and a star, which meet at the node's position.
Handle<Node> getExtraStarsNode(int stars);
/// The same, landing with a flash.
Handle<Node> getExtraStarsAnimation(int stars);

}  // namespace valtoria
