#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A vertical list of equally high rows, filled from the top and counted from 0. A row is built when it first comes
/// into view.
class TableView : public ScrollView {
public:
    /// Fills `row`, an empty node as wide as the view and one row high.
    using RowBuilder = std::function<void(Node& row, int index)>;

    void ctor(Size size = {}, float rowHeight = 1, RowBuilder buildRow = {});

    /// Drops all rows and shows the first of `rowCount` new ones.
    void reloadData(int rowCount);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    /// Builds the row if need be. Empty when there is no such row.
    Handle<Node> row(int index);

    /// Hears `began`, then `ended` for a tap on the row or `cancelled` as soon as the touch is none.
    void onRowTouch(std::function<void(int index, TouchPhase)> handler);

protected:
    void contentMoved() override;
    void touched(TouchPhase phase, const Touch& touch) override;

private:
    std::optional<int> rowAt(Vec2 world) const;
    void releaseRow(TouchPhase phase);

    float rowHeight_ = 1;
    RowBuilder buildRow_;
    std::function<void(int, TouchPhase)> onRowTouch_;
    std::vector<Handle<Node>> rows_;
    std::optional<int> pressedRow_;
};

}  // namespace engine
