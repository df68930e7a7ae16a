/*
 * Starts a machine from a tournament entry, whose theme id picks the machine and whose tournament
 * id goes to its control.
 */
#include "src/UI/tournament/TourPlayScene.h"

#include "engine/widgets/Button.h"
#include "src/Common/Music.h"
#include "src/Controllers/tournament/TournamentControl.h"
#include "src/UI/play/Header.h"
#include "src/UI/tournament/TourLobbyScene.h"

namespace valtoria {

void TourPlayScene::ctor(const TournamentEntry& entry) {
    // Kept before the base class is set up, so that makeControl has the tournament id if it is
    // called from there.
    data = entry;
    PlayScene::ctor(entry.theme_id);
}

void TourPlayScene::leave() {
    kovi::stopAllSound();
    create<TourLobbyScene>()->run();
}

std::shared_ptr<ThemeControl> TourPlayScene::makeControl(Theme& theme) {
    return construct<TournamentControl>(data.tournament_id, theme);
}

void TourPlayScene::setUpHeader(Header& header) {
    PlayScene::setUpHeader(header);
    header.lobby->onTap(leave);
}

}  // namespace valtoria
