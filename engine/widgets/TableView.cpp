/*
 * Builds a row when it first comes into view or is asked for, and keeps it until the next reload.
 * `reloadData` makes an empty handle for each row and sizes the content; moves of the content
 * reach `contentMoved`, which has `row` fill in what is missing. Touches are reported for the row
 * they began on.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

void TableView::ctor(Size size, float rowHeight, RowBuilder buildRow) {
    rowHeight_ = rowHeight;
    buildRow_ = std::move(buildRow);
    ScrollView::ctor(size);
    setBounce(true);
}

void TableView::reloadData(int rowCount) {
    pressedRow_.reset();
    content().removeAllChildren();
    // Has to precede `setInnerSize`, which scrolls to the top and thereby builds the first rows.
    rows_.assign(std::max(rowCount, 0), {});
    setInnerSize({size().width, rowHeight_ * rows_.size()});
}

Handle<Node> TableView::row(int index) {
    if (index < 0 || index >= rowCount()) return {};
    if (rows_[index]) return rows_[index];
    // Stored before the builder runs, so a builder that asks for this row gets it instead of
    // starting another. Row 0 is the topmost: of 10 rows 50 high, it lies at 450.
    auto row = rows_[index] = content().add(create<Node>(), {0, rowHeight_ * (rowCount() - 1 - index)});
    row->setSize({size().width, rowHeight_});
    if (buildRow_) buildRow_(*row, index);
    return row;
}

void TableView::onRowTouch(std::function<void(int, TouchPhase)> handler) {
    onRowTouch_ = std::move(handler);
}

void TableView::contentMoved() {
    // The height of content hidden above the view. With 120 hidden, a view of 200 and rows of 50,
    // rows 2 to 6 are built. Pulling beyond the ends gives indexes that `row` turns away.
    const float aboveView = offset().y + innerSize().height - size().height;
    const int end = static_cast<int>(std::ceil((aboveView + size().height) / rowHeight_));
    for (int index = static_cast<int>(aboveView / rowHeight_); index < end; ++index) row(index);
}

void TableView::touched(TouchPhase phase, const Touch& touch) {
    // Comes first, so that `isDragging` already reflects this phase.
    ScrollView::touched(phase, touch);
    if (phase == TouchPhase::began) {
        pressedRow_ = rowAt(touch.position);
        if (const auto handler = onRowTouch_; handler && pressedRow_) handler(*pressedRow_, phase);
    } else if (isDragging() || rowAt(touch.position) != pressedRow_) {
        // Final for this touch: coming back to the row does not press it again.
        releaseRow(TouchPhase::cancelled);
    } else if (phase != TouchPhase::moved) {
        releaseRow(phase);
    }
}

std::optional<int> TableView::rowAt(Vec2 world) const {
    // A plain cast would round -0.5 to 0 and count a point above the first row as on it.
    const int index = static_cast<int>(std::floor((innerSize().height - content().toLocal(world).y) / rowHeight_));
    return index >= 0 && index < rowCount() ? std::optional{index} : std::nullopt;
}

void TableView::releaseRow(TouchPhase phase) {
    const auto index = std::exchange(pressedRow_, std::nullopt);
    if (const auto handler = onRowTouch_; handler && index) handler(*index, phase);
}

}  // namespace engine
