/*
 * Lays a scrolling table over a background picture, with headings above it; a subclass supplies
 * the rows through the builder it passes to ctor.
 */
#include "src/UI/tournament/TourTableView.h"

#include "src/Common/NodeTools.h"
#include "src/UI/tournament/TourArt.h"

namespace valtoria {
namespace {

constexpr Size kTableSize{TourTableView::kRowSize.width, TourTableView::kVisibleRows* TourTableView::kRowSize.height};
constexpr float kLeft = (kDesignSize.width - kTableSize.width) / 2;

}  // namespace

void TourTableView::ctor(std::string_view headings, TableView::RowBuilder buildRow) {
    KoviNode::addSprite(*this, tourArt("table.png"), {kLeft, 0});
    table_ = add(create<TableView>(kTableSize, kRowSize.height, std::move(buildRow)), {kLeft, 0});
    table_->setName("table");
    KoviNode::addSprite(*this, tourArt(headings), {kLeft, kTableSize.height});
}

void TourTableView::reload(int rowCount) {
    const bool hadRows = table_->rowCount() > 0;
    const Vec2 offset = table_->offset();
    table_->reloadData(rowCount);
    // The lowest offset that is restored. After a shrink from 10 rows to 6 it is (4 - 6) * 73 =
    // -146, so an old offset of -438 is dropped while -100 is kept.
    const float top = static_cast<float>(kVisibleRows - rowCount) * kRowSize.height;
    if (hadRows && offset.y >= top) table_->setOffset(offset);
}

}  // namespace valtoria
