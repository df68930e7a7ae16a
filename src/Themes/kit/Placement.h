#pragma once

#include "src/UI/play/ReelCell.h"

namespace valtoria {

/// The occasions on which a cell is given a symbol.
enum Occasion : unsigned {
    /// The window of the first board, and the two cells above it.
    kFirstWindow = 1 << 0,
    kFirstSpare = 1 << 1,
    kResultCell = 1 << 2,
    kAnyFiller = 1 << 3,
    /// Fillers once a result has been accepted.
    kFillerInPlay = 1 << 4,
    /// The two fillers that end above a result.
    kFillerAbove = 1 << 5,
    kFreeSpinFiller = 1 << 6,

    kFirstBoard = kFirstWindow | kFirstSpare,
    kUnlessResult = kFirstBoard | kAnyFiller,
    kAlways = kUnlessResult | kResultCell,
};

/// Symbols that may not show somewhere. An ordinary one is drawn in their place; the result keeps its own keys.
struct Ban {
    SymbolSet keys;
    /// Empty for every reel.
    std::set<int> reels;
    /// A sum of Occasions.
    unsigned when = kAlways;
};

struct Placement {
    std::vector<Ban> bans;
    /// Of each of these groups, the first board shows at most one symbol on a reel.
    std::vector<SymbolSet> oncePerReel;
};

/// Applies a Placement as a machine's cells are filled.
class PlacementFilter {
public:
    PlacementFilter() = default;
    explicit PlacementFilter(const Placement& placement) : placement_(&placement) {}

    bool allowsOnFirstBoard(Symbol key, int reel, bool isSpare);
    bool allowsRefill(Symbol key, const Refill& refill, bool resultInPlay) const;

private:
    bool isBanned(Symbol key, int reel, unsigned occasions) const;

    const Placement* placement_ = nullptr;
    /// The groups of `oncePerReel` that each reel has used up.
    std::set<std::pair<int, const SymbolSet*>> initialPics_;
};

}  // namespace valtoria
