/*
 * Maps theme ids to the functions that build the machines, and picks the table that fits the
 * running edition. The machine classes are only declared inside the table, so each must live in
 * this namespace, and its own file must instantiate makeTheme or the program does not link.
 */
#include "src/Themes/init.h"

#include "src/App.h"
#include "src/Common/Config.h"

namespace valtoria {

// clang-format off
constexpr std::pair<int, ThemeFactory> kMachines[] = {
    {2, makeTheme<class ThemeOldemark>},
    {4, makeTheme<class ThemeTigerKing>},
    {7, makeTheme<class ThemeBuffalo>},
    {0, makeTheme<class ThemeDragon>},
    {1, makeTheme<class ThemeMagic>},
    {3, makeTheme<class ThemeGorilla>},
    {5, makeTheme<class ThemeGreece>},
    {6, makeTheme<class ThemeMedusa>},
    {8, makeTheme<class ThemeAladdin>},
    {9, makeTheme<class ThemeGoddess>},
    {10, makeTheme<class ThemeLong>},
    {11, makeTheme<class ThemeEgypt>},
    {13, makeTheme<class ThemeTroy>},
    {14, makeTheme<class ThemeKnight>},
    {15, makeTheme<class ThemeBuffalo2>},
    {16, makeTheme<class ThemeKitty>},
    {17, makeTheme<class ThemeParis>},
    {18, makeTheme<class ThemeThor>},
    {19, makeTheme<class ThemeHaunted>},
    {20, makeTheme<class ThemeIndia>},
    {21, makeTheme<class ThemePanda>},
    {22, makeTheme<class ThemeAliens>},
    {23, makeTheme<class ThemeDreams>},
    {25, makeTheme<class ThemeOz>},
    {26, makeTheme<class ThemeHawaii>},
    {27, makeTheme<class ThemeRed>},
    {28, makeTheme<class ThemeVikings>},
    {29, makeTheme<class ThemeMoon>},
    {30, makeTheme<class ThemeGold>},
    {31, makeTheme<class ThemePirates>},
    {32, makeTheme<class ThemeEclipse>},
    {33, makeTheme<class ThemeCarnival>},
    {34, makeTheme<class ThemeFrog>},
    {35, makeTheme<class ThemeNinja>},
    {36, makeTheme<class Theme777>},
    {37, makeTheme<class ThemeMermaid>},
    {38, makeTheme<class ThemeTemple>},
};
// clang-format on

ThemeRegistry defaultRegistry() {
    // The map sorts by id, so the table's order has no effect, and of two entries with the same id
    // only one would be kept.
    return {std::begin(kMachines), std::end(kMachines)};
}

// Builds the registry anew at each call. An id without an entry, such as 12 or 24 in the default
// table, gives null, so a caller has to test the result before calling it.
ThemeFactory THEME_LIST(int themeId) {
    const ThemeRegistry registry = app().config().isReducedEdition() ? reducedRegistry() : defaultRegistry();
    const auto found = registry.find(themeId);
    return found == registry.end() ? nullptr : found->second;
}

}  // namespace valtoria
