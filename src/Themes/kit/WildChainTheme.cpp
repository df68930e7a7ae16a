/*
 * Rebuilds the record's scatters from its wilds after each scan, so `checkSpeedUp` need only ask
 * whether the chain reached the reel before.
 */
#include "src/Themes/kit/WildChainTheme.h"

namespace valtoria {

ScanRules WildChainTheme::scanRules(bool sortsWinLines) {
    return {.wilds = {kWild, kSecondWild},
            .wildsEverywhere = true,
            .sortsWinLines = sortsWinLines,
            .derivesFreeSpins = false};
}

void WildChainTheme::genSpecials() {
    KitTheme::genSpecials();
    recordChain();
}

void WildChainTheme::setItemList(const Board& shown) {
    if (shown.empty()) return;
    specials() = scan(shown, col).specials;
    recordChain();
}

bool WildChainTheme::checkSpeedUp(int reel) {
    return specials().s.contains(reel - 1);
}

void WildChainTheme::recordChain() {
    Specials& found = specials();
    found.s.clear();
    // Wilds on reels 1, 2 and 4 record 1 and 2 only.
    for (int reel = 1; found.w.contains(reel); ++reel) found.s[reel] = {found.w.at(reel).rbegin()->first};
}

}  // namespace valtoria
