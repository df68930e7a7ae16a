#pragma once

#include <functional>

#include "src/Model/Specials.h"

namespace valtoria {

/// Says whether a reel is anticipated: held back and sped up, because the reels before it promise a feature.
using AnticipationRule = std::function<bool(int reel, const Specials&)>;

namespace Anticipate {

/// Once two earlier reels hold a scatter, or two hold a bonus symbol.
AnticipationRule afterTwoOfAKind();
/// Once the earlier reels hold this many scatter cells.
AnticipationRule afterScatterCells(int cells);
AnticipationRule never();

struct OneReel {
    int reel;

    /// When both these reels hold a scatter, or both hold one of the other `kinds`.
    AnticipationRule after(int first, int second, SymbolSet kinds = {kScatter}) const;
};

/// `Anticipate::reel(3).after(1, 2)`
constexpr OneReel reel(int reel) {
    return {reel};
}

}  // namespace Anticipate
}  // namespace valtoria
