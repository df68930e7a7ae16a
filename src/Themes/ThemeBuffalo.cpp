/*
 * Gives the reels their stacks while cells are being filled. The opening board splits a reel into
 * at most two stacks; after that a count kept per reel decides whether the next cell goes on with
 * the stack or starts another. Both ways depend on the cells of a reel being asked for in order.
 */
#include "src/Themes/ThemeBuffalo.h"

#include "engine/scene/Director.h"

namespace valtoria {
namespace {

constexpr int kStackHeight = 4;

/// The shows stay within the outline of the scatter's picture.
SymbolShow clippedShow(std::string file, int frames) {
    return {LayoutShow{.file = std::move(file), .frames = frames, .stencil = "i_s.png", .alphaThreshold = 0.5f},
            Neighbours::wholeReel};
}

const ThemeRules kRules{
    .scatterNotify = clippedShow("scatter1/scatterAnimate.csb", 60),
    .scatterWin = clippedShow("scatter2/scatterAnimate.csb", 110),
    .wild = clippedShow("wild/wild.csb", 110),
};

}  // namespace

ThemeInfo ThemeBuffalo::describe(SymbolSet oversize, std::vector<FrameSet> preloaded) {
    return {
        .id = 7,
        .symbols = 10,
        .rows = 4,
        .specialKeys = {kWild, kScatter},
        .big_pic = std::move(oversize),
        .orbitSet = {},
        .isStacked = true,
        .scan = {.allScatterRows = true, .wildsEverywhere = true, .sortsWinLines = false},
        .frameAnimate = std::move(preloaded),
    };
}

void ThemeBuffalo::ctor() {
    static const ThemeInfo kInfo = describe({0, 1, 2});
    KitTheme::ctor(kInfo, kRules);
}

std::optional<Theme::ItemAnimation> ThemeBuffalo::getItemAnimate(Symbol key, int reel, int cellRow) {
    // The oversize symbols get no animation of their own.
    if (info().big_pic.contains(key)) return std::nullopt;
    return KitTheme::getItemAnimate(key, reel, cellRow);
}

Symbol ThemeBuffalo::firstBoardKey(Symbol key, int cellRow, int reel) {
    FirstReel& first = initialPics_[reel];
    // Row 1 draws the split, so it must come first. With 4 rows and a split at 2, rows 1 and 2
    // take the key offered for row 1, rows 3 and 4 the one for row 3. A split at 4 makes a single
    // stack.
    if (cellRow == 1) first.splitRow = director().random().between(1, row);
    if (cellRow == 1 || cellRow == first.splitRow + 1) first.key = key;
    return first.key;
}

Symbol ThemeBuffalo::refillKey(Symbol offered, const Refill& refill) {
    Stack& stack = stackedItems_[refill.reel];
    const Symbol key = KitTheme::refillKey(offered, refill);
    const bool isOpen = stack.cnt > 0 && stack.cnt < kStackHeight;
    // A filler continues any open stack, whatever key is offered. A result cell does so only above
    // the first landing cell and with the same key, because the result's symbols must stand as
    // they are.
    const bool goesOn = isOpen && (!refill.isResult() || (refill.landingIndex > 1 && key == stack.key));
    if (!goesOn) stack = {key};
    ++stack.cnt;

    // Once a reel has its column, the fillers lead into it with its bottom symbol.
    if (refill.landingIndex == Refill::kBeforeResult && result()) {
        // Only the key returned changes here; the stack has already counted the cell.
        const auto& leads = result()->preLoadStatckedItems;
        if (const auto lead = leads.find(refill.reel); lead != leads.end()) return lead->second.key;
    }
    return stack.key;
}

template Handle<Theme> makeTheme<ThemeBuffalo>();

}  // namespace valtoria
