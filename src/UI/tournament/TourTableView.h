#pragma once

#include "engine/widgets/TableView.h"
#include "src/UI/tournament/TourTabView.h"

namespace valtoria {

/// A tab that is a table under a picture of column headings.
class TourTableView : public TourTabView {
public:
    static constexpr Size kRowSize{744, 73};
    static constexpr int kVisibleRows = 4;

protected:
    void ctor(std::string_view headings, TableView::RowBuilder buildRow);

    /// Builds the rows anew, and stays scrolled as before if that still shows a full table.
    void reload(int rowCount);

    Handle<TableView> table_;
};

}  // namespace valtoria
