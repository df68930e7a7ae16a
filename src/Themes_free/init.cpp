#include "src/Themes/init.h"

namespace valtoria {

ThemeRegistry reducedRegistry() {
    constexpr int kThor = 18, kNinja = 35, kMermaid = 37, kTemple = 38;
    ThemeRegistry registry = defaultRegistry();
    for (const int absent : {kThor, kNinja, kMermaid, kTemple}) registry.erase(absent);
    return registry;
}

}  // namespace valtoria
