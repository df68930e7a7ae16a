/*
 * Lists tournaments and turns a tap on one into a game, a hint about the level or a download. Rows
 * and list_ share their indices, so setData keeps both at the same length. The downloading_ set
 * outlives each refresh and tells fillCell which cells to mark.
 */
#include "src/UI/tournament/TourView.h"

#include <fmt/format.h>

#include "src/Common/Zips.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Model/User.h"
#include "src/Themes/init.h"
#include "src/UI/tournament/TourLobbyCellView.h"
#include "src/UI/tournament/TourPlayScene.h"
#include "src/Utils/Log.h"

namespace valtoria {

void TourView::ctor() {
    TourTableView::ctor("cell1.png",
                        [this](Node& row, int index) { fillCell(*row.add(create<TourLobbyCellView>()), index); });
    table_->onRowTouch([this](int index, TouchPhase phase) {
        cellAt(index).setPressed(phase == TouchPhase::began);
        if (phase == TouchPhase::ended) onTap(index);
    });
}

void TourView::setData(const TourTabData& data) {
    // Throws std::bad_variant_access for any other kind of data. Stored first, because the row
    // builder behind reload reads list_.
    list_ = std::get<TournamentList>(data);
    const int count = static_cast<int>(list_.size());
    if (count != table_->rowCount()) return reload(count);
    // In place, so that the refresh every few seconds breaks off no tap and no drag.
    for (int index = 0; index < count; ++index) fillCell(cellAt(index), index);
}

TourLobbyCellView& TourView::cellAt(int index) const {
    // Relies on the builder in ctor, which puts the cell into the row as its child.
    return *table_->row(index)->children().front().as<TourLobbyCellView>();
}

void TourView::fillCell(TourLobbyCellView& cell, int index) const {
    const TournamentEntry& entry = list_.at(index);
    cell.setData(entry, downloading_.contains(entry.theme_id));
}

void TourView::onTap(int index) {
    const TournamentEntry& entry = list_.at(index);
    if (entry.tournament_time_left.isUp()) return;
    if (entry.need_level > User::getInstance().level) return cellAt(index).showNeedLevel();
    if (!THEME_LIST(entry.theme_id)) return log::i("no class for the tournament's theme", entry.theme_id);

    if (LobbyThemeControl::getInstance().exitResource(entry.theme_id)) {
        create<TourPlayScene>(entry)->run();
    } else if (!downloading_.contains(entry.theme_id)) {
        downloadTheme(entry.theme_id);
        // Shows the mark at once. clearMark only takes the theme out of the set, so the cell
        // itself changes back with the next setData.
        fillCell(cellAt(index), index);
    }
}

void TourView::downloadTheme(int themeId) {
    downloading_.insert(themeId);
    // Handed to downloadZip twice: whichever call comes, a later tap can start the download again.
    const auto clearMark = bound(*this, [this, themeId] { downloading_.erase(themeId); });
    const std::string name = fmt::format("theme_resource/theme{}", themeId);
    kovi::downloadZip(name + "/", name, clearMark, {}, clearMark);
}

}  // namespace valtoria
