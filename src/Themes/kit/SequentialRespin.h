#pragma once

#include "src/Model/Theme.h"

namespace valtoria {

/// A respun reel takes this step, and spins for this long before it is handed its column.
inline constexpr Seconds kRespinStep = 0.03s;
inline constexpr Seconds kRespinTime = 1.5s;
/// The tune that accompanies respins.
inline constexpr std::string_view kRespinSound = "rb1";

/// Takes the next respin's entry out of a result's list, which must not be empty.
template <class T>
T takeFirst(std::vector<T>& list) {
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

/// Hold-and-respin: some cells are held, and the reels that still have a free cell spin again, one after another.
/// The machine draws the held cells, above the reels; this keeps track of them and drives the reels.
class SequentialRespin {
public:
    /// How often a held cell lands as some other symbol, out of sight under its overlay.
    enum class Cover { mostly, always };

    SequentialRespin(Theme& theme, int firstReel, Cover cover) : theme_(theme), firstReel_(firstReel), cover_(cover) {}

    /// False for a cell that is held already.
    bool hold(CellRef cell, Symbol key) { return staticItems_.emplace(cell, key).second; }
    /// Holds the cells of a reel in which the current board has one of `keys`. Gives those that were not yet held.
    std::vector<CellRef> holdOn(int reel, const SymbolSet& keys);
    const std::map<CellRef, Symbol>& held() const { return staticItems_; }
    void release() { staticItems_.clear(); }

    /// Makes `next` the result's board and respins onto it. `onReel`, if given, hears of each reel as it starts;
    /// `done` follows the last landing, or comes at once when no reel is free.
    void run(Board next, std::function<void(int)> onReel, Callback done);
    void restartSound();
    /// Has a held cell itself show its symbol again.
    void uncover(CellRef cell);

private:
    void respinReel(int reel);
    bool isWhollyHeld(int reel) const;
    Column landingList(int reel) const;

    Theme& theme_;
    int firstReel_;
    Cover cover_;
    std::map<CellRef, Symbol> staticItems_;
    std::function<void(int)> onReel_;
    Callback done_;
};

}  // namespace valtoria
