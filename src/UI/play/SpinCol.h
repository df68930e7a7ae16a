#pragma once

#include "src/UI/play/ReelCell.h"

namespace valtoria {

class Theme;

/// One reel: a ring of rows + 2 cells that moves down a cell at a step. The cell that leaves the window at the bottom
/// goes to the top and takes the next symbol, so nothing is made or destroyed while the reel runs.
class SpinCol : public Node {
public:
    void ctor(int colid, Theme& theme);

    /// Spins on fillers until the reel holds a result and the theme lets it land. Ignored while it spins.
    void spin(Seconds step, bool isFree, Callback onStopped);
    bool isSpinning() const { return spinning_; }

    /// Taken over at the end of the current step, unless a result is held by then.
    void setDuration(Seconds step) { nextStep_ = step; }

    /// Hands the reel the keys to land on. `stopSound` replaces "n4"; `stopIndex` spaces the sounds of a fast stop.
    void setRet(Column column, std::string stopSound = {}, int stopIndex = 0);
    void removeRet() { ret_.reset(); }
    /// The keys that the reel holds or is landing on.
    const std::optional<Column>& ret() const { return ret_; }

    /// The cell that shows a row while the reel rests.
    ReelCell& getRetCell(int row) const;
    const std::vector<Handle<ReelCell>>& cells() const { return cells_; }

private:
    Action nextMove();
    Action stopSequence();
    Action stepDown(Seconds time, Callback refill) const;
    bool mayLand();
    ReelCell& recycle();
    void recycleFiller(int landingIndex);
    void scheduleStopSound();
    void finish();

    Theme* theme_ = nullptr;
    int colid_ = 0;
    /// Carries the cells. It is put back at every step, so at rest each cell stands exactly at its row.
    Handle<Node> spinNode_;
    /// From the bottom of the ring up.
    std::vector<Handle<ReelCell>> cells_;

    bool spinning_ = false;
    bool landing_ = false;
    bool isFree_ = false;
    Seconds step_{};
    std::optional<Seconds> nextStep_;
    std::optional<Column> ret_;
    std::string noSound_;
    int stopIndex_ = 0;
    Callback onStopped_;
};

}  // namespace valtoria
