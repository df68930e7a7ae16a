/*
 * Takes the default registry, erases four machines and points number 7 at the reduced Buffalo,
 * which needs only a declaration here.
 */
#include "src/Themes/init.h"

namespace valtoria {

namespace reduced {
class ThemeBuffalo;
}

ThemeRegistry reducedRegistry() {
    constexpr int kBuffalo = 7, kThor = 18, kNinja = 35, kMermaid = 37, kTemple = 38;
    ThemeRegistry registry = defaultRegistry();
    for (const int absent : {kThor, kNinja, kMermaid, kTemple}) registry.erase(absent);
    registry[kBuffalo] = makeTheme<reduced::ThemeBuffalo>;
    return registry;
}

}  // namespace valtoria
