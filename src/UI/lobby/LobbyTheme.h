#pragma once

#include <optional>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/Common/Prelude.h"

namespace valtoria {

class LobbyThemeControl;

/// One tile of the lobby, named "theme" and its id. It shows what the controller decides, and hands taps back to it.
class LobbyTheme : public Node {
public:
    static constexpr Size kSize{129, 145};

    /// Without a theme it is a blank coming-soon tile.
    void ctor(LobbyThemeControl& ctl, std::optional<int> themeId);

    /// The look of a theme that is coming soon.
    void grey();
    void showStar(int count);
    void setBtn(bool locked);
    void initEvent();
    void showOpenToall();
    void showNeedLevel(int level);

    /// Brings up the spinner if it is not there, and takes it away at 100.
    void refreshDownload(int percent);
    void removeDownload();

    std::optional<int> themeid;

private:
    std::string getLogoPic(std::string_view name) const;
    void showJackpot();
    void showHighLimit();
    void addBadge(std::string_view name, Vec2 place);
    void startDownload();

    Handle<LobbyThemeControl> ctl_;
    Handle<Sprite> logo_;
    Handle<Sprite> stars_;
    Handle<Sprite> btn_;
    Handle<Node> download_;
    Handle<Label> downloadLabel_;
};

}  // namespace valtoria
