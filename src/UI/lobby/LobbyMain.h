#pragma once

#include "src/Common/Prelude.h"

namespace engine {
class Button;
class PageView;
}  // namespace engine

namespace valtoria {

class LobbyThemeControl;

inline constexpr int LOBBY_THEME_COLUMN = 4;
inline constexpr int LOBBY_THEME_ROW = 2;
inline constexpr int LOBBY_THEME_COUNT = LOBBY_THEME_COLUMN * LOBBY_THEME_ROW;

/// The pages of theme tiles between their two arrows. Its coordinates are the screen's, and pages count from 0.
class LobbyMain : public Node {
public:
    /// Becomes the controller's current view.
    void ctor(LobbyThemeControl& ctl);

    /// Builds the pages and fades them in.
    void loadTheme();
    int getCurrentPage() const;
    /// An index outside the pages scrolls nowhere.
    void setPage(int index);
    void slide(int direction);

    /// How many icons are stacked in the column at the right edge.
    int iconCnt = 0;

protected:
    void onExit() override;

private:
    Handle<Button> addArrow(std::string name, int direction);
    void addPage(int firstPosition, int tiles);
    void refreshSlider();
    void fadeIn();

    Handle<LobbyThemeControl> ctl_;
    Handle<PageView> pageView_;
    Handle<Button> left_;
    Handle<Button> right_;
};

}  // namespace valtoria
