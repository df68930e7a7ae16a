/*
 * Shows the player's past tournaments as a table. setData() stores the list and reloads the table,
 * which fills its rows by index through the callback given in ctor(). A TourHisCellView then draws
 * one entry, with a button to share it.
 */
#include "src/UI/tournament/TourHisView.h"

#include "src/Common/Fonts.h"
#include "src/Common/NodeTools.h"
#include "src/UI/common/Widget.h"
#include "src/UI/tournament/TourArt.h"
#include "src/config/Economy.h"
#include "src/plugins/Facebook.h"

namespace valtoria {

void TourHisCellView::setData(const TournamentHistoryEntry& entry) {
    constexpr float kMiddle = TourTableView::kRowSize.height / 2;
    constexpr std::size_t kDateLength = 10;
    // Clears the row first, so that a second call replaces the contents instead of stacking them.
    removeAllChildren();
    KoviNode::addSprite(*this, tourArt("hiscell.png"));
    add(createTourLogo(entry.theme_id), {52, kMiddle});

    const auto addLabel = [this](const char* name, int font, const std::string& text, float x, float width) {
        const auto label = add(FONTS::create(font, text), {x, kMiddle});
        label->setName(name);
        label->setFitWidth(width);
    };
    addLabel("prize", 10, COIN_PARSER(entry.tournament_coins), 204, 140);
    addLabel("rank", 2, std::to_string(entry.tournament_rank), 366, 56);
    // Keeps the first ten characters; a shorter text stays whole.
    addLabel("date", 1, entry.tournament_start_ts.substr(0, kDateLength), 500, 136);

    // Rank and title are copied, since the tap may come after the entry is gone.
    const auto share = [rank = entry.tournament_rank, title = kovi::themeTitle(entry.theme_id)] {
        Facebook::getInstance().shareTournament(rank, title);
    };
    add(Widget::newButton(share, tourArt("share.png"), tourArt("share_press.png")), {664, kMiddle});
}

void TourHisView::ctor() {
    TourTableView::ctor("hiscell1.png",
                        [this](Node& row, int index) { row.add(create<TourHisCellView>())->setData(list_.at(index)); });
}

void TourHisView::setData(const TourTabData& data) {
    // Must precede reload(), because the rows read list_.
    list_ = std::get<TournamentHistory>(data);
    reload(static_cast<int>(list_.size()));
}

}  // namespace valtoria
