/*
 * Swaps the picture paths and sprites that change between normal play and free spins. Side and
 * separator sprites change at once, while symbols change through the theme's `pics` table.
 */
#include "src/Themes/kit/Dressing.h"

#include "src/Model/Theme.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {

void dressSides(Theme& theme, bool free) {
    const auto pictures = sidePictures(theme, free);
    theme.left->setPicture(pictures.front());
    theme.right->setPicture(pictures.back());
}

// The left picture must come first, as dressSides takes the front for the left side.
std::vector<std::string> sidePictures(const Theme& theme, bool free) {
    return {theme.getPic(free ? "back_left_f.png" : "back_left.png"),
            theme.getPic(free ? "back_right_f.png" : "back_right.png")};
}

void dressSeparators(Theme& theme, bool free) {
    for (const auto& [reel, separator] : theme.spinLayer->sepLines) {
        separator->setPicture(theme.getPic(free ? "sep_f.png" : "sep.png"));
    }
}

// Key 0 with "_w" gives "i_0_w.png".
void dressSymbols(Theme& theme, const SymbolSet& keys, const std::string& suffix) {
    for (const Symbol key : keys) theme.pics[key] = theme.getPic("i_" + key.text() + suffix + ".png");
}

}  // namespace valtoria
