/*
 * Builds the rules that decide whether a reel is held back, each a function that looks at the
 * special symbols on the reels before it.
 */
#include "src/Model/Anticipate.h"

#include <algorithm>

namespace valtoria::Anticipate {

// The two kinds are counted apart: one scatter reel and one bonus reel do not add up to two.
AnticipationRule afterTwoOfAKind() {
    return [](int reel, const Specials& specials) {
        return reelsBefore(specials.s, reel) >= 2 || reelsBefore(specials.b, reel) >= 2;
    };
}

AnticipationRule afterScatterCells(int cells) {
    return [cells](int reel, const Specials& specials) { return cellsBefore(specials.s, reel) >= cells; };
}

AnticipationRule never() {
    return [](int, const Specials&) { return false; };
}

AnticipationRule OneReel::after(int first, int second, SymbolSet kinds) const {
    // The reel is copied into the rule, which may outlive a temporary OneReel. With
    // reel(3).after(1, 2), only reel 3 can answer true.
    return [target = reel, first, second, kinds = std::move(kinds)](int asked, const Specials& specials) {
        return asked == target && std::ranges::any_of(kinds, [&](Symbol kind) {
                   return specials.of(kind).contains(first) && specials.of(kind).contains(second);
               });
    };
}

}  // namespace valtoria::Anticipate
