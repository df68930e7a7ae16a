#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "src/Common/Prelude.h"
#include "src/Model/Tournament.h"

namespace valtoria {

/// The row of one running tournament, named "tournament" and its id.
class TourLobbyCellView : public Node {
public:
    void ctor();

    void setData(const TournamentEntry& entry, bool downloading);
    void setPressed(bool pressed);
    void showNeedLevel();

private:
    Handle<Label> addLabel(const char* name, int font, float x, float width);
    void showLogo(bool downloading, bool locked);
    void updateTime();

    TournamentEntry entry_;
    /// All that turns grey in a locked row, but for the logo.
    Handle<Node> face_;
    Handle<Sprite> background_;
    Handle<Node> logoHolder_;
    Handle<Sprite> lock_;
    Handle<Label> bet_;
    Handle<Label> players_;
    Handle<Label> pool_;
    Handle<Label> time_;
    Handle<ProgressBar> timeBar_;
};

}  // namespace valtoria
