/*
 * Respins the reels that still have a free cell, one at a time and in rising order. The run method
 * installs the new board and starts the first reel; each spin's completion callback then calls
 * respinReel for the next, until none is left and the final callback fires. The callbacks hold a
 * bare this, so the object must live until then.
 */
#include "src/Themes/kit/SequentialRespin.h"

#include "engine/scene/Director.h"
#include "src/UI/play/SpinCol.h"

namespace valtoria {
namespace {

constexpr double kCoverChance = 10.0 / 11;

}  // namespace

std::vector<CellRef> SequentialRespin::holdOn(int reel, const SymbolSet& keys) {
    std::vector<CellRef> added;
    for (int row = 1; row <= theme_.row; ++row) {
        const Symbol key = theme_.board().at(reel, row);
        if (keys.contains(key) && hold({reel, row}, key)) added.push_back({reel, row});
    }
    return added;
}

void SequentialRespin::run(Board next, std::function<void(int)> onReel, Callback done) {
    theme_.result()->item_list = std::move(next);
    onReel_ = std::move(onReel);
    done_ = std::move(done);
    respinReel(firstReel_);
}

void SequentialRespin::respinReel(int reel) {
    while (reel <= theme_.col && isWhollyHeld(reel)) ++reel;
    // The callback is taken out of its field before it is called, so it may start another run
    // without losing that run's own callback.
    if (reel > theme_.col) return std::exchange(done_, nullptr)();

    if (onReel_) onReel_(reel);
    SpinCol& column = theme_.reel(reel);
    column.spin(kRespinStep, theme_.inFreeSpins(), [this, reel] { respinReel(reel + 1); });
    // The column is fixed as the reel starts, so a cell held while it spins does not change this
    // landing.
    theme_.after(kRespinTime, [&column, keys = landingList(reel)] { column.setRet(keys); });
}

bool SequentialRespin::isWhollyHeld(int reel) const {
    // Counts the reel's held cells as one stretch of the map, which relies on CellRef being
    // ordered by reel first and row second.
    return std::distance(staticItems_.lower_bound({reel, 1}), staticItems_.lower_bound({reel + 1, 1})) == theme_.row;
}

Column SequentialRespin::landingList(int reel) const {
    Random& random = director().random();
    Column keys = theme_.board().column(reel);
    for (const auto& [cell, heldKey] : staticItems_) {
        if (cell.reel != reel) continue;
        Symbol& key = keys.at(cell.row - 1);
        // Under Cover::mostly, a held cell is disguised only where the board repeats the held key;
        // a different key there lands as it is.
        if (cover_ == Cover::always || (key == heldKey && random.chance(kCoverChance))) {
            key = random.between(1, theme_.count - 1);
        }
    }
    return keys;
}

void SequentialRespin::restartSound() {
    theme_.stopMusic(kRespinSound);
    theme_.playMusic(kRespinSound);
}

void SequentialRespin::uncover(CellRef cell) {
    theme_.paintCell(theme_.cellAt(cell.reel, cell.row), staticItems_.at(cell), theme_.inFreeSpins());
}

}  // namespace valtoria
