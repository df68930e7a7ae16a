/*
 * Decides whether a symbol may fill a cell, by matching the bans against the occasion of the fill
 * and, on the first board, by letting a reel use each once-per-reel group a single time.
 */
#include "src/Themes/kit/Placement.h"

#include <algorithm>

namespace valtoria {

bool PlacementFilter::isBanned(Symbol key, int reel, unsigned occasions) const {
    return std::ranges::any_of(placement_->bans, [&](const Ban& ban) {
        return (ban.when & occasions) != 0 && ban.keys.contains(key) && (ban.reels.empty() || ban.reels.contains(reel));
    });
}

bool PlacementFilter::allowsOnFirstBoard(Symbol key, int reel, bool isSpare) {
    if (isBanned(key, reel, isSpare ? kFirstSpare : kFirstWindow)) return false;
    for (const SymbolSet& group : placement_->oncePerReel) {
        // The emplace both tests and claims: with a group {7, 8}, a 7 allowed on reel 2 makes any
        // later 7 or 8 there fail. Asking is therefore not free of effect.
        if (group.contains(key)) return initialPics_.emplace(reel, &group).second;
    }
    return true;
}

bool PlacementFilter::allowsRefill(Symbol key, const Refill& refill, bool resultInPlay) const {
    if (refill.isResult()) return !isBanned(key, refill.reel, kResultCell);
    // Occasions add up, so a ban that names any one of them applies.
    unsigned occasions = kAnyFiller;
    if (resultInPlay) occasions |= kFillerInPlay;
    if (refill.landingIndex != Refill::kBeforeResult) occasions |= kFillerAbove;
    if (refill.isFree) occasions |= kFreeSpinFiller;
    return !isBanned(key, refill.reel, occasions);
}

}  // namespace valtoria
