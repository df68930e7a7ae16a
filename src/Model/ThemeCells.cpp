// Theme: what the reels show, and what is read from a board.

#include <algorithm>
#include <numeric>

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "src/Common/Fonts.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/UI/play/SpinLayer.h"
#include "src/config/LevelCurve.h"

namespace valtoria {
namespace {

// Bounds the random length that getFrames uses when its caller names no count, so such a stretch
// holds 1 to 10 symbols.
constexpr int kLongestStretch = 10;

void showDiamondValue(Label& label, std::int64_t value) {
    label.setString(std::to_string(value));
    // The largest limit is tested first, and longer numbers shrink in two steps: 9,999,999 is
    // drawn at 0.4, 10,000,000 at 0.35 and 10,000,000,000 at 0.3.
    label.setScale(value >= 10'000'000'000 ? 0.3f : value >= 10'000'000 ? 0.35f : 0.4f);
}

}  // namespace

// In free spins a picture in frees wins over the ordinary one, and a symbol missing there falls
// through to pics and then specialPics. A symbol in none of the tables gives an empty string.
std::string Theme::pictureOf(Symbol key, bool isFree) const {
    if (isFree) {
        if (const auto found = frees.find(key); found != frees.end()) return found->second;
    }
    for (const auto* table : {&pics, &specialPics}) {
        if (const auto found = table->find(key); found != table->end()) return found->second;
    }
    return {};
}

Column Theme::getFrames(int, std::optional<int> picks) {
    Random& random = director().random();
    // The argument of value_or is evaluated even when picks is set, so each call draws a length
    // from the random generator. Moving that draw would shift the sequence of symbols that
    // follows.
    Column stretch(picks.value_or(random.between(1, kLongestStretch)));
    for (Symbol& key : stretch) key = random.pick(keys);
    return stretch;
}

Symbol Theme::getNormalKey() {
    return director().random().between(0, count - 1);
}

// Builds one column of row symbols without oversize or special ones: a pick from keys that is
// either is replaced by an ordinary symbol from getNormalKey.
Column Theme::getPlainColumn() {
    Column column(row);
    for (Symbol& key : column) {
        key = director().random().pick(keys);
        if (info().big_pic.contains(key) || std::ranges::count(info().specialKeys, key) > 0) key = getNormalKey();
    }
    return column;
}

Handle<ReelCell> Theme::createCellSprite(Symbol key, int cellRow, int) {
    auto cell = create<ReelCell>();
    paintCell(*cell, key);
    // Each cell is placed as if on reel 1, so only its row changes the position and the reel
    // argument goes unused.
    cell->setPosition(getCellPos(cellRow, 1));
    return cell;
}

void Theme::updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill) {
    paintCell(cell, key, refill.isFree);
}

// Gives a cell its symbol, picture and overlay together. A symbol without an overlay gets a null
// one, which takes the former symbol's label away.
void Theme::paintCell(ReelCell& cell, Symbol key, bool isFree) {
    // Has to be worked out before cell.key is overwritten. A diamond that stays a diamond keeps
    // its label node, and updateDiamondExp rewrites the text of labels on the reels.
    const bool keepsLabel = key == kDiamond && cell.key == kDiamond && cell.overlay();
    if (!keepsLabel) cell.setOverlay(getSpecialSprite(key));
    cell.key = key;
    cell.sprite().setPicture(pictureOf(key, isFree));
}

Handle<Node> Theme::getSpecialSprite(Symbol key) {
    if (key != kDiamond) return nullptr;
    auto label = FONTS::create(5);
    label->setPosition({0, -5});
    showDiamondValue(*label, diamondExp);
    return label;
}

void Theme::updateDiamondExp(int playedLines, Coins lineBet, int level) {
    const std::int64_t value = diamondExperience(playedLines, lineBet, level);
    // The new value is stored even when there are no reels yet, so labels made later by
    // getSpecialSprite start with it. An unchanged value ends here and spares the walk over the
    // cells.
    if (std::exchange(diamondExp, value) == value || !spinLayer) return;
    for (const auto& spin : spinLayer->spins) {
        for (const auto& cell : spin->cells()) {
            const auto label = cell->overlay().as<Label>();
            if (label && cell->key == kDiamond) showDiamondValue(*label, value);
        }
    }
}

// Needs spinLayer to be set. The effect ids are forgotten even with keepSounds, so effects that
// play on can no longer be stopped by key through stopMusic.
void Theme::cleanStatus(bool keepSounds) {
    spinLayer->stopChildActions();
    for (const auto& spin : spinLayer->spins) spin->removeRet();
    hideJackpotTip();
    if (!keepSounds) director().audio().stopAllEffects();
    musics_.clear();
}

Scan Theme::scan(const Board& shown, int longestWin) const {
    return scanBoard(shown, row, ctl->playedLines(), longestWin, info().scan);
}

void Theme::genSpecials() {
    SpinResult& spin = *result();
    int longestWin = 0;
    if (spin.win_lines) {
        // Sorts the result in place, longest first. Being stable, it keeps lines of equal length
        // in the order they came: counts 3, 5, 3 become 5, 3, 3 with the two threes unswapped.
        if (info().scan.sortsWinLines) std::ranges::stable_sort(*spin.win_lines, std::greater{}, &WinLine::count);
        for (const WinLine& win : *spin.win_lines) longestWin = std::max(longestWin, win.count);
    }
    Scan found = scan(spin.item_list, longestWin);
    // Only the specials are moved out, so the scatter and bonus cells in found can still be used
    // below.
    specials() = std::move(found.specials);

    // This guards the bonus game below as well as the free spins: a spin that has win lines
    // derives neither.
    if (spin.win_lines || !info().scan.derivesFreeSpins) return;
    if (const int spins = info().payTable.pay(kScatter, found.scatterCells); spins > 0 && !spin.free_spins) {
        spin.free_spins = spins;
    }
    // Only a machine with a pick game can play one; what the server sent stays.
    constexpr std::size_t kLeastBonusCells = 3;
    if (info().scan.derivesBonusGame && info().bonusUI && !spin.bonus_game &&
        found.bonusLineCells.size() >= kLeastBonusCells) {
        spin.bonus_game = BonusGameRecord{.line = found.bonusLine, .cells = std::move(found.bonusLineCells)};
    }
}

// Relies on the specials that genSpecials stored for the present board, and without a board no
// reel speeds up.
bool Theme::checkSpeedUp(int reel) {
    return !board().empty() && info().anticipation(reel, specials());
}

// A machine's own stopOrder comes first; otherwise the reels stop from left to right, which for
// col 5 is 1, 2, 3, 4, 5.
std::vector<int> Theme::reelStopOrder() const {
    if (!stopOrder.empty()) return stopOrder;
    std::vector<int> order(static_cast<std::size_t>(col));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

std::optional<int> Theme::getNextCol(int reel) const {
    const std::vector<int> order = reelStopOrder();
    const auto found = std::ranges::find(order, reel);
    // One test covers two cases: the distance is 1 for the last reel to stop and 0 for a reel that
    // is not in the order. With the order 1, 2, 3, reel 2 gives 3 and reel 3 gives nothing.
    if (std::distance(found, order.end()) < 2) return std::nullopt;
    return *std::next(found);
}

Handle<Layout> Theme::getFastSpeedBack() const {
    auto back = create<Layout>(kFastSpeedLayout);
    back->play({0, 92});
    return back;
}

void Theme::showFastSpeed(int reel) {
    animateNode().add(getFastSpeedBack(), {cellw * (reel - 1.0), -87})->setName("speedup");
}

}  // namespace valtoria
