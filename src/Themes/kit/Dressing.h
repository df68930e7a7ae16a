#pragma once

#include <string>
#include <vector>

#include "src/Model/Symbol.h"

namespace valtoria {

class Theme;

/// Gives the side pictures, or the reel separators, their free-spin look ("..._f.png") or their usual one.
void dressSides(Theme& theme, bool free);
/// The left and the right side picture.
std::vector<std::string> sidePictures(const Theme& theme, bool free);
void dressSeparators(Theme& theme, bool free);

/// Cells drawn from now on show "i_" + key + `suffix` + ".png" for these keys; no suffix puts the usual ones back.
void dressSymbols(Theme& theme, const SymbolSet& keys, const std::string& suffix);

}  // namespace valtoria
