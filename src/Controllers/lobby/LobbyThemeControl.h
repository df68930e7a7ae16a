#pragma once

#include <map>
#include <optional>
#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/LobbyThemeEntry.h"

namespace valtoria {

class LobbyMain;
class LobbyTheme;

/// The lobby's theme list, and the way into a theme, through its download where that is needed.
class LobbyThemeControl : public Tracked {
public:
    static LobbyThemeControl& getInstance();

    // The list. Positions count from 1.

    /// Takes the entries of an "enter_lobby" reply, in lobby order.
    void onEnterLobby(const std::vector<LobbyThemeEntry>& entries);
    /// None for a theme that the last reply did not list.
    std::optional<LobbyThemeEntry> getThemeData(int themeId) const;
    int getThemeCount() const { return static_cast<int>(themeIDs.size()); }
    std::optional<int> getThemeId(int position) const;
    /// Whether the position is one of those at the front that repeat the featured themes.
    bool isOpenToAll(int position) const { return position >= 1 && position <= openToAllCount_; }

    void unlockTheme(int themeId);
    void unlockThemeStar(int themeId, int stars);

    // The page view and its tiles

    void setUI(LobbyMain& view);
    void onUIRemoved(const LobbyMain& view);
    void loadUI();
    void onSlide();
    /// Decides whether a new tile is playable, locked or coming soon.
    void refreshThemeUI(LobbyTheme& tile);
    /// A tap on a tile.
    void handleEvent(LobbyTheme& tile);
    /// Builds the theme chooser of a free-spin gift in `parent`, whose coordinates are the screen's.
    void openExtraUI(Node& parent);

    // Into a theme

    /// Whether the theme's art is on the device.
    bool exitResource(int themeId) const;
    /// Fetches the theme's art, and then enters the theme unless the player has since asked for another.
    void downloadTheme(int themeId, Handle<LobbyTheme> tile = {});
    /// Leaves for the theme's play scene. A theme that this edition cannot play is logged and refused.
    void enterTheme(int themeId);
    /// Opens a theme from anywhere, by way of the lobby when it must be fetched first.
    void openTheme(int themeId);

    /// By lobby position; a featured theme stands here twice.
    std::vector<int> themeIDs;
    /// The themes that are still locked.
    std::vector<int> unlockThemeIDS;
    std::vector<int> commingThemeIDS;

    /// The lobby's page view, or the gift chooser's while that is open. It carries the lobby's icons. None once a
    /// theme is entered or the view leaves the scene, even where the chooser leaves the lobby's own view behind.
    Handle<LobbyMain> ui;
    /// The page last shown, from 0.
    int page = 0;
    /// Set when a theme is entered from the gift chooser; the spin controller reads and clears it.
    bool from_gift_to_theme = false;

private:
    /// A download that the lobby follows. The callbacks of one that it has dropped end with it.
    struct Download : Tracked {
        int percent = 0;
        /// The tile whose tap started it, if one did.
        Handle<LobbyTheme> tapped;
        /// The one tile that shows the percent.
        Handle<LobbyTheme> shownOn;
    };

    void preDownloadNextTheme();
    void resume();
    void dropView();
    void showProgress(int themeId, int percent);
    /// On the tapped tile, else on the one last built for the theme.
    void showPercent(int themeId, Download& download);
    void onDownloaded(int themeId);
    void endDownload(int themeId);

    std::map<int, LobbyThemeEntry> themes_;
    int openToAllCount_ = 0;
    /// The tile last built for each theme.
    std::map<int, Handle<LobbyTheme>> themeUIs_;
    std::map<int, Download> downloads_;
    /// Whether `ui` is the gift chooser.
    bool trueUI_ = false;
    /// The page from which the last theme was entered.
    std::optional<int> former_ui_page_;
};

}  // namespace valtoria
