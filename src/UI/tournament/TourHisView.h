#pragma once

#include "src/UI/tournament/TourTableView.h"

namespace valtoria {

/// The row of one past result.
class TourHisCellView : public Node {
public:
    void setData(const TournamentHistoryEntry& entry);
};

/// The table of the player's past results.
class TourHisView : public TourTableView {
public:
    void ctor();
    void setData(const TourTabData& data) override;

private:
    TournamentHistory list_;
};

}  // namespace valtoria
