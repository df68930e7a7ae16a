#pragma once

#include <map>

#include "src/Common/Prelude.h"

namespace valtoria {

class Theme;

using ThemeFactory = Handle<Theme> (*)();
using ThemeRegistry = std::map<int, ThemeFactory>;

/// Each machine's file instantiates this for its class, which therefore needs no header.
template <class Machine>
Handle<Theme> makeTheme();

ThemeRegistry defaultRegistry();
ThemeRegistry reducedRegistry();

/// What builds a theme in this edition; null for an id that it cannot play.
ThemeFactory THEME_LIST(int themeId);

}  // namespace valtoria
