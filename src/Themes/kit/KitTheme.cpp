/*
 * Carries out what a ThemeRules describes, on top of Theme. Each key offered to a cell passes the
 * placement filter, may be swapped for an ordinary symbol, and then gets a drawing order from the
 * key that the cell really holds. Symbol shows are chosen from the rules and played by
 * playSymbolShow. One flag marks a run of free spins: enterFreeSpin sets it and puts the dressing
 * on, and hideFreeSpinNode clears it and takes the dressing off.
 */
#include "src/Themes/kit/KitTheme.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/Model/SpinResult.h"
#include "src/UI/common/CCSNode.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

bool holds(const Board& board, Symbol key) {
    for (int reel = 1; reel <= board.reels(); ++reel) {
        if (std::ranges::count(board.column(reel), key) > 0) return true;
    }
    return false;
}

}  // namespace

// The rules and the filter are set before the base is built, so that an override reached from
// there finds them.
void KitTheme::ctor(const ThemeInfo& description, const ThemeRules& rules) {
    rules_ = &rules;
    filter_ = PlacementFilter(rules.placement);
    Theme::ctor(description);
}

Symbol KitTheme::getNormalKey() {
    const auto [lowest, highest] = rules().normalKeys.value_or(std::pair{0, count - 1});
    return director().random().between(lowest, highest);
}

Symbol KitTheme::firstBoardKey(Symbol key, int cellRow, int reel) {
    return filter_.allowsOnFirstBoard(key, reel, cellRow > row) ? key : getNormalKey();
}

Symbol KitTheme::refillKey(Symbol key, const Refill& refill) {
    return filter_.allowsRefill(key, refill, result() != nullptr) ? key : getNormalKey();
}

// With the default of 10, an oversized symbol in row 1 gets 9 and one in row 3 gets 7, so the
// lower one covers the upper. Other symbols stay at 0.
int KitTheme::firstBoardOrder(Symbol key, int cellRow) const {
    return info().big_pic.contains(key) ? rules().oversize.firstBoardZ - cellRow : 0;
}

// With the default of 20, landing index 2 gives 18. Under `resultsOnly`, an oversized filler stays
// at 0 like any other symbol.
int KitTheme::refillOrder(Symbol key, const Refill& refill) const {
    const Oversize& style = rules().oversize;
    const bool rises = info().big_pic.contains(key) && (refill.isResult() || !style.resultsOnly);
    return rises ? style.refillZ - refill.landingIndex : 0;
}

Handle<ReelCell> KitTheme::createCellSprite(Symbol key, int cellRow, int reel) {
    const auto cell = Theme::createCellSprite(firstBoardKey(key, cellRow, reel), cellRow, reel);
    cell->setZOrder(firstBoardOrder(cell->key, cellRow));
    return cell;
}

// The copy has to be made before the base updates the cell, while the cell still holds its old
// key. The order comes last, because it depends on the key that is left after the filter.
void KitTheme::updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill) {
    const bool stoodBelowWindow = refill.landingIndex == Refill::kSecondAbove;
    if (stoodBelowWindow && rules().oversize.belowItemZ && info().big_pic.contains(cell.key)) {
        keepBelowItem(cell.key, refill.reel);
    }
    Theme::updateCellSprite(cell, refillKey(key, refill), refill);
    cell.setZOrder(refillOrder(cell.key, refill));
}

// Row 0 is the place directly below the window's first row. An earlier copy is removed first, so a
// reel has at most one.
void KitTheme::keepBelowItem(Symbol key, int reel) {
    removeBelowItem(reel);
    belowItem[reel] =
        spinLayer->add(create<Sprite>(pictureOf(key)), getCellPos(0, reel), rules().oversize.belowItemZ.value_or(0));
    belowItem[reel]->setName("belowItem");
}

void KitTheme::removeBelowItem(int reel) {
    if (const auto copy = std::exchange(belowItem[reel], nullptr)) copy->removeFromParent();
}

void KitTheme::onReelStart(int reel) {
    removeBelowItem(reel);
}

void KitTheme::cleanStatus(bool keepSounds) {
    if (rules().resetsPause) nextSpinInterval = kNextSpinInterval;
    Theme::cleanStatus(keepSounds);
}

// Any kind but the bonus uses the scatter's shows. Nothing is returned when there was no show to
// play, so a caller can tell that from a duration.
std::optional<Seconds> KitTheme::animateItem(Symbol kind, int reel, int cellRow, bool trigger) {
    const SymbolShow& notify = kind == kBonus ? rules().bonusNotify : rules().scatterNotify;
    const SymbolShow& win = kind == kBonus ? rules().bonusWin : rules().scatterWin;
    const auto running = playSymbolShow(*this, trigger ? win : notify, reel, cellRow);
    return running ? std::optional(running->duration) : std::nullopt;
}

void KitTheme::runWildAction(Node&, int reel, int cellRow) {
    playSymbolShow(*this, rules().wild, reel, cellRow);
}

std::optional<Theme::ItemAnimation> KitTheme::getItemAnimate(Symbol key, int reel, int cellRow) {
    const auto own = rules().symbolFrames.find(key);
    if (own == rules().symbolFrames.end()) return Theme::getItemAnimate(key, reel, cellRow);
    return ItemAnimation{frameAction(own->second), true};
}

void KitTheme::clearNotifyAnimate() {
    if (rules().stopClearsAnimations) clearAnimate();
}

// Of a frame set only the first picture is listed, and a show with neither frames nor a layout
// adds nothing.
void KitTheme::addFilesOf(const SymbolShow& show, std::vector<std::string>& files) const {
    if (const auto* frames = std::get_if<FrameSet>(&show.source)) {
        if (auto first = firstPictureOf(*frames)) files.push_back(std::move(*first));
        return;
    }
    const auto* layout = std::get_if<LayoutShow>(&show.source);
    if (!layout) return;
    files.push_back(getPic(layout->file));
    // The mask that clips it is a picture of its own.
    if (!layout->stencil.empty()) files.push_back(getPic(layout->stencil));
}

std::vector<std::string> KitTheme::layoutsShownBy(const SpinResult& result) const {
    std::vector<std::string> layouts;
    const auto add = [&](const SymbolShow& show) { addFilesOf(show, layouts); };
    if (result.free_spins) {
        add(rules().scatterNotify);
        add(rules().scatterWin);
        // Free spins won during a run add no dressing, since it is already on.
        if (!isEnteredFree_) std::ranges::move(freeBackPictures(), std::back_inserter(layouts));
    }
    if (result.bonus_game) {
        add(rules().bonusNotify);
        add(rules().bonusWin);
    }
    if (winsWithWild(result)) add(rules().wild);
    // The frames that a symbol of the board plays on a win line.
    for (const auto& [key, frames] : rules().symbolFrames) {
        if (result.total_win > 0 && holds(result.item_list, key)) add({.source = frames});
    }
    return layouts;
}

// Looks at the whole board and not at the win lines, so it can be true for a wild that no line
// uses.
bool KitTheme::winsWithWild(const SpinResult& result) {
    return result.total_win > 0 && holds(result.item_list, kWild);
}

// The holder owns the built layouts, so removing it after a second drops them together. The list
// has to be short enough to be built within that second.
void KitTheme::warmUp(std::initializer_list<std::string_view> layouts) {
    constexpr int kFarColumn = 20;
    constexpr int kMiddleRow = 2;
    constexpr Seconds kKept = 1s;
    const auto holder = add(create<Node>(), getCellPos(kMiddleRow, kFarColumn));
    holder->setName("warmUp");
    // Not drawn either: a drawn picture that is not decoded yet is decoded in that frame.
    holder->setVisible(false);
    // One a frame, after the frame that builds the machine, which has enough to do.
    int frame = 0;
    for (const std::string_view layout : layouts) {
        // Three layouts are built in frames 1, 2 and 3. The path is made now, because the text
        // behind the string view need not live until then.
        holder->after(frames(++frame), [&holder = *holder, file = getPic(layout)] {
            loadAhead(*holder.add(playLayout(file, {}, {0, 1})), holder, Shown::all);
        });
    }
    holder->after(kKept, [&holder = *holder] { holder.removeFromParent(); });
}

// Later calls in the same run find the flag set and do nothing.
void KitTheme::enterFreeSpin() {
    if (!std::exchange(isEnteredFree_, true)) showFreeBack();
}

// hideFreeBack runs while the dressing nodes still exist, and only if a run was entered. The list
// is emptied as it is walked, and parts that are already gone are skipped.
void KitTheme::hideFreeSpinNode() {
    if (std::exchange(isEnteredFree_, false)) hideFreeBack();
    for (const auto& part : std::exchange(dressing_, {})) {
        if (part) part->removeFromParent();
    }
    if (rules().oversize.dropsBelowItemsAfterFreeSpins) {
        for (int reel = 1; reel <= col; ++reel) removeBelowItem(reel);
    }
    Theme::hideFreeSpinNode();
}

// With `resumesWithoutBoard` the board now shown is given in place of the one that the base would
// find.
std::optional<Board> KitTheme::getRetsForFreespin() {
    return rules().resumesWithoutBoard ? board() : Theme::getRetsForFreespin();
}

}  // namespace valtoria
