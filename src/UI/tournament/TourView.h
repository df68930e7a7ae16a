#pragma once

#include <set>

#include "src/UI/tournament/TourTableView.h"

namespace valtoria {

class TourLobbyCellView;

/// The table of running tournaments, and the way into one.
class TourView : public TourTableView {
public:
    void ctor();
    void setData(const TourTabData& data) override;

    /// Fetches a theme's art. The player taps again once it is there.
    void downloadTheme(int themeId);

private:
    TourLobbyCellView& cellAt(int index) const;
    void fillCell(TourLobbyCellView& cell, int index) const;
    void onTap(int index);

    TournamentList list_;
    std::set<int> downloading_;
};

}  // namespace valtoria
