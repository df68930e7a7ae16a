#pragma once

#include "src/Model/Tournament.h"
#include "src/UI/play/PlayScene.h"

namespace valtoria {

/// A machine played in a tournament. Its lobby button leads to the tournament lobby, the back key to the main one.
class TourPlayScene : public PlayScene {
public:
    void ctor(const TournamentEntry& entry);

    /// Silences the machine and opens a new tournament lobby.
    static void leave();

    TournamentEntry data;

protected:
    std::shared_ptr<ThemeControl> makeControl(Theme& theme) override;
    void setUpHeader(Header& header) override;
    bool hidesWhileLoading() const override { return false; }
};

}  // namespace valtoria
