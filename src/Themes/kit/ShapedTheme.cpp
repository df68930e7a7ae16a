/*
 * Builds strips on which runs and tall symbols stay whole, and fits results in between them. While
 * a reel waits to land, checkColEnterStop is asked repeatedly: it lets the current group pass,
 * queues the lead-in, and on approval queues what follows the result. For painting, a strip key or
 * a result row is first resolved to a piece, the base class draws the picture, and placePiece then
 * shifts it to suit the cell. The split row and the landing flags are shared by these steps and
 * hold for one spin, until cleanStatus.
 */
#include "src/Themes/kit/ShapedTheme.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/UI/play/SpinCol.h"

namespace valtoria {
namespace {

constexpr int kMostExtraPicks = 20;
constexpr int kCellsAboveWindow = 2;

}  // namespace

void ShapedTheme::ctor(const ThemeInfo& description, const ThemeRules& rules, const StripShape& shape) {
    shape_ = &shape;
    KitTheme::ctor(description, rules);
}

// The strip

Column ShapedTheme::getFrames(int reel, std::optional<int> picks) {
    Column stretch;
    // Counts picks, not keys: with 3 rows and 5 picks asked for, 10 groups are added, and the
    // stretch is longer than 10 keys if any of them is a run or a tall symbol.
    const int groups = picks.value_or(director().random().between(1, kMostExtraPicks)) + row + kCellsAboveWindow;
    for (int pick = 0; pick < groups; ++pick) std::ranges::copy(nextGroup(reel), std::back_inserter(stretch));
    return stretch;
}

Column ShapedTheme::nextGroup(int) {
    return groupOf(director().random().pick(keys));
}

Column ShapedTheme::groupOf(Symbol key) {
    const TallSymbol* tall = tallOf(key);
    if (!tall && !shape_->runs.keys.contains(key)) return {key};
    // With oneIn at 4, three picks in four of a grouped symbol become a single ordinary one; with
    // 1, the group always comes.
    if (director().random().between(1, shape_->oneIn) > 1) return {getNormalKey()};
    return tall ? tall->pieces : Column(shape_->runs.length, key);
}

void ShapedTheme::setFillers(int reel, const Column& next) {
    fillers(reel).assign(next.begin(), next.end());
}

void ShapedTheme::refillAbove(int reel) {
    for (int above = 1; above <= kCellsAboveWindow; ++above) {
        updateCellSprite(cellAt(reel, row + above), ctl->getNextSprite(reel), {.reel = reel});
    }
}

void ShapedTheme::clearStrips() {
    for (int reel = 1; reel <= col; ++reel) {
        // Two keys are queued because refillAbove takes two, which leaves the queue empty again.
        setFillers(reel, {getNormalKey(), getNormalKey()});
        refillAbove(reel);
    }
}

// Landing

bool ShapedTheme::checkColEnterStop(const Column& column, int reel) {
    // This test has to come first. Once the reel is cleared, its queue holds the lead-out, which
    // may begin in the middle of a group and would otherwise look like one still passing.
    if (colCheckedFlag_.contains(reel)) return true;
    if (isGroupPassing(reel)) return false;
    // The insert succeeds once per spin, so the lead-in is queued a single time. That call still
    // answers false, to let the queued keys go by before the result.
    if (colRetCheckedFlag_.insert(reel).second && leadIn(column, reel)) return false;
    colCheckedFlag_.insert(reel);
    reSetColCache(column, reel);
    return true;
}

bool ShapedTheme::isGroupPassing(int reel) const {
    const std::deque<Symbol>& queue = fillers(reel);
    // Pieces are queued bottom first, so a piece above 1 at the front means that the lower ones
    // have already left.
    return !queue.empty() && (stripPiece(queue.front()).number > 1 || shape_->runs.isPassing(queue));
}

bool ShapedTheme::leadIn(const Column& column, int reel) {
    if (const auto [tall, piece] = resultPiece(column, reel, 1); tall) {
        // If the bottom row shows piece 3, pieces 1 and 2 are queued to pass before it.
        if (piece > 1) setFillers(reel, tall->piecesBelow(piece));
        return true;
    }
    if (!shape_->runs.keys.contains(keyAt(column, 1))) return false;
    setFillers(reel, shape_->runs.below(column));
    return true;
}

void ShapedTheme::reSetColCache(const Column& column, int reel) {
    // The column's size is also the number of its top row. A picture four cells tall that is cut
    // there at piece 2 goes on with pieces 3 and 4.
    const auto [tall, piece] = resultPiece(column, reel, static_cast<int>(column.size()));
    setFillers(reel, tall ? tall->piecesAbove(piece) : shape_->runs.above(column));
}

void ShapedTheme::cleanStatus(bool keepSounds) {
    colCheckedFlag_.clear();
    colRetCheckedFlag_.clear();
    tbColRandom_.clear();
    KitTheme::cleanStatus(keepSounds);
}

// Tall symbols

const TallSymbol* ShapedTheme::tallOf(Symbol resultKey) const {
    const auto found = std::ranges::find(shape_->talls, resultKey, &TallSymbol::key);
    return found == shape_->talls.end() ? nullptr : &*found;
}

ShapedTheme::Piece ShapedTheme::stripPiece(Symbol key) const {
    for (const TallSymbol& tall : shape_->talls) {
        if (const int piece = tall.pieceOf(key)) return {&tall, piece};
    }
    return {};
}

ShapedTheme::Piece ShapedTheme::resultPiece(const Column& column, int reel, int cellRow) {
    const TallSymbol* tall = tallOf(keyAt(column, cellRow));
    const int piece = tall ? pieceInResult(column, reel, cellRow) : 0;
    return piece > 0 ? Piece{tall, piece} : Piece{};
}

int ShapedTheme::pieceInResult(const Column& column, int reel, int cellRow) {
    const TallSymbol* tall = tallOf(keyAt(column, cellRow));
    if (!tall) return 0;
    // Drawn once and kept for the spin, because the lead-in, the lead-out and every painted row
    // must agree on where one picture ends, or the pieces would not join.
    if (!tbColRandom_.contains(reel)) tbColRandom_[reel] = director().random().between(1, tall->height());
    return pieceInColumn(column, cellRow, tall->height(), tbColRandom_[reel]);
}

Symbol ShapedTheme::tallPicture(const TallSymbol& tall) const {
    return tall.picture.isNone() ? tall.key : tall.picture;
}

int ShapedTheme::pieceOf(const ReelCell& cell) const {
    const auto found = pieces_.find(&cell);
    return found == pieces_.end() ? 0 : found->second;
}

// Cells

Handle<ReelCell> ShapedTheme::createCellSprite(Symbol key, int cellRow, int reel) {
    const Piece piece = stripPiece(key);
    const auto cell = KitTheme::createCellSprite(keyToDraw(key, piece), cellRow, reel);
    placePiece(*cell, piece);
    return cell;
}

void ShapedTheme::updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill) {
    Piece piece;
    // A filler's key tells its piece by itself. A result repeats one key in all cells of a tall
    // symbol, so there the piece must be worked out from the whole column.
    if (!refill.isResult()) {
        piece = stripPiece(key);
    } else if (tallOf(key)) {
        piece = resultPiece(landingColumn(refill), refill.reel, refill.landingIndex);
    }
    KitTheme::updateCellSprite(cell, keyToDraw(key, piece), refill);
    placePiece(cell, piece);
}

const Column& ShapedTheme::landingColumn(const Refill& refill) const {
    // A board given with the refill takes precedence, then the column the reel is holding, and the
    // current board comes last.
    if (refill.board) return refill.board->column(refill.reel);
    const std::optional<Column>& held = reel(refill.reel).ret();
    return held ? *held : board().column(refill.reel);
}

Symbol ShapedTheme::keyToDraw(Symbol key, Piece piece) const {
    return piece.tall ? tallPicture(*piece.tall) : key;
}

// Call this after the base class has painted the cell, since it compares the key left there with
// the picture asked for.
void ShapedTheme::placePiece(ReelCell& cell, Piece piece) {
    // A placement rule may have drawn an ordinary symbol instead.
    const bool isTall = piece.tall && cell.key == tallPicture(*piece.tall);
    pieces_[&cell] = isTall ? piece.number : 0;
    // Ordinary symbols get their centred anchor back here too, as the cell may have shown a piece
    // before. For a picture three tall, pieces 1 to 3 give 1/6, 1/2 and 5/6.
    cell.sprite().setAnchor({0.5f, isTall ? pieceAnchor(piece.number, piece.tall->height()) : 0.5f});
    if (!isTall) return;
    cell.key = piece.tall->key;
    cell.setZOrder(pieceOrder(piece.number));
}

}  // namespace valtoria
