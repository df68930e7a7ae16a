#include "src/Themes/init.h"

#include "src/App.h"
#include "src/Common/Config.h"

namespace valtoria {

// clang-format off
constexpr std::pair<int, ThemeFactory> kMachines[] = {
    {10, makeTheme<class ThemeLong>},
};
// clang-format on

ThemeRegistry defaultRegistry() {
    return {std::begin(kMachines), std::end(kMachines)};
}

ThemeFactory THEME_LIST(int themeId) {
    const ThemeRegistry registry = app().config().isReducedEdition() ? reducedRegistry() : defaultRegistry();
    const auto found = registry.find(themeId);
    return found == registry.end() ? nullptr : found->second;
}

}  // namespace valtoria
