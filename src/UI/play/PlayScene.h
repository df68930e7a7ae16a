#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "src/Common/Field.h"
#include "src/UI/common/Scene.h"

namespace valtoria {

class Header;
class Theme;
class ThemeControl;

/// The scene of one machine: the theme, its controller and the two bars, behind a loading view until the server has
/// let the player in.
class PlayScene : public Scene {
public:
    /// A theme that `THEME_LIST` lacks leads back to the lobby.
    void ctor(int themeId = 0);

    /// The running scene's controller; empty outside play.
    static Handle<ThemeControl> runningControl();

    /// Empty until the scene has entered.
    Handle<ThemeControl> ctl() const;

    void onResume() override;
    bool isPlaying() const override { return true; }
    /// Once the renderer holds the loading view's pictures.
    bool isReadyToShow() override;

protected:
    void onEnter() override;
    void onExit() override;

    virtual std::shared_ptr<ThemeControl> makeControl(Theme& theme);
    virtual void setUpHeader(Header& header);
    /// Whether the machine is hidden while its loading view covers it.
    virtual bool hidesWhileLoading() const { return true; }

private:
    void initLayout();
    void buildMachine();
    void reenter(std::string_view command, const Field& data);

    int themeid_ = 0;
    std::shared_ptr<ThemeControl> ctl_;
    /// Until its loading view shows them.
    std::vector<Picture> cover_;
};

}  // namespace valtoria
