#pragma once

#include "src/Common/Prelude.h"

namespace valtoria {

/// Lets a strip with the level that something needs rise for a moment, its lower left corner at `corner` of `holder`.
/// Does nothing while the holder shows one.
void showNeedLevelBadge(Node& holder, int level, Vec2 corner = {});
void removeNeedLevelBadge(Node& holder);

}  // namespace valtoria
