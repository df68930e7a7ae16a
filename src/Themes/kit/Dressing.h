#pragma once

namespace valtoria {

class Theme;

/// Gives the side pictures, or the reel separators, their free-spin look ("..._f.png") or their usual one.
void dressSides(Theme& theme, bool free);
void dressSeparators(Theme& theme, bool free);

}  // namespace valtoria
