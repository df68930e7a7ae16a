/*
 * Holds the theme list of the last lobby reply, settles which tiles can be played, and takes the
 * player into a theme. A tap enters a theme whose art is on the device and otherwise starts a
 * download, whose callbacks move the percent on a tile and lead into the theme at the end. Those
 * callbacks are bound to the entry in `downloads_`, so erasing the entry stops the lobby from
 * following while the transfer itself goes on. onEnterLobby has to list a theme before a tile for
 * it is refreshed.
 */
#include "src/Controllers/lobby/LobbyThemeControl.h"

#include <algorithm>

#include "engine/files/Files.h"
#include "src/App.h"
#include "src/Common/Music.h"
#include "src/Common/Zips.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/play/JackpotControl.h"
#include "src/DownloadManager.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/Themes/init.h"
#include "src/UI/lobby/LobbyMain.h"
#include "src/UI/lobby/LobbyTheme.h"
#include "src/UI/play/PlayScene.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

/// A theme that needs this level is not meant to be reached.
constexpr int kUnreachableLevel = 10'000;

/// The name of a theme's zip, and the folder that it unpacks into.
std::string resourceName(int themeId) {
    return Theme::folderOf(themeId);
}

/// The file by which a theme's art is known to be there.
std::string_view markerFile(int themeId) {
    // One file stands for the whole folder, so a theme counts as present as soon as this file
    // exists.
    switch (themeId) {
        case 1: return "no_use_file";
        case 16: return "jackpot/collectJackpot.csb";
        default: return "paytable/01.png";
    }
}

bool checkPlayable(int themeId) {
    if (THEME_LIST(themeId)) return true;
    log::i(fmt::format("this edition cannot play theme {}", themeId));
    return false;
}

bool isOpenToPlayer(const LobbyThemeEntry& entry) {
    const User& user = User::getInstance();
    // A featured theme ignores the level once the player has some experience: one that needs level
    // 30 is then open at level 5. onEnterLobby puts featured themes in front on the same
    // condition.
    return entry.need_level <= user.level || (entry.state == ThemeState::featured && user.exp > 0);
}

}  // namespace

LobbyThemeControl& LobbyThemeControl::getInstance() {
    return app().instance<LobbyThemeControl>();
}

void LobbyThemeControl::onEnterLobby(const std::vector<LobbyThemeEntry>& entries) {
    const User& user = User::getInstance();
    // The lists are rebuilt from nothing, so themes missing from this reply disappear. Tiles and
    // running downloads are kept.
    themes_.clear();
    themeIDs.clear();
    unlockThemeIDS.clear();
    commingThemeIDS.clear();
    openToAllCount_ = 0;
    for (const LobbyThemeEntry& entry : entries) {
        const int id = entry.theme_id;
        themes_[id] = entry;
        themeIDs.push_back(id);
        // Featured themes get a second place at the front, in their own order: with 2 and 4
        // featured, 1 2 3 4 becomes 2 4 1 2 3 4.
        if (entry.state == ThemeState::featured && user.exp > 0)
            themeIDs.insert(themeIDs.begin() + openToAllCount_++, id);
        // A coming-soon theme is not listed as locked, whatever level it asks for.
        if (entry.state == ThemeState::comingSoon) {
            commingThemeIDS.push_back(id);
        } else if (entry.need_level > user.level) {
            unlockThemeIDS.push_back(id);
        }
        if (entry.jackpot_total_coins) {
            JackpotControl::getInstance().setCoins(id, *entry.jackpot_total_coins, entry.jackpot_step);
        }
    }
    preDownloadNextTheme();
}

void LobbyThemeControl::preDownloadNextTheme() {
    const int level = User::getInstance().level;
    std::optional<int> next;
    int lowest = kUnreachableLevel;
    for (const auto& [id, entry] : themes_) {
        // Looks for the lowest level above the player's: at level 7, with themes at 5, 10 and 20,
        // the one at 10 is fetched ahead. On a tie the smaller id stays, because the map runs in
        // id order.
        if (entry.need_level <= level || entry.need_level >= lowest) continue;
        lowest = entry.need_level;
        next = id;
    }
    if (next && !exitResource(*next)) {
        DownloadManager::getInstance().addTask(resourceName(*next), DownloadManager::Kind::zip);
    }
}

std::optional<LobbyThemeEntry> LobbyThemeControl::getThemeData(int themeId) const {
    const auto found = themes_.find(themeId);
    return found == themes_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> LobbyThemeControl::getThemeId(int position) const {
    if (position < 1 || position > getThemeCount()) return std::nullopt;
    return themeIDs[position - 1];
}

void LobbyThemeControl::unlockTheme(int themeId) {
    // The check matters because indexing the map would add an empty entry for an unknown theme.
    if (themes_.contains(themeId)) themes_[themeId].enable = true;
}

void LobbyThemeControl::unlockThemeStar(int themeId, int stars) {
    if (themes_.contains(themeId)) themes_[themeId].super_stars = stars;
}

void LobbyThemeControl::setUI(LobbyMain& view) {
    ui = &view;
}

void LobbyThemeControl::onUIRemoved(const LobbyMain& view) {
    // A view that leaves after another has taken its place must not drop the newer one.
    if (ui.get() == &view) dropView();
}

/// Downloads that are under way finish unnoticed.
void LobbyThemeControl::dropView() {
    ui = {};
    // Reset with the view, so that a later entry from the lobby is not taken for one from the gift
    // chooser.
    trueUI_ = false;
    while (!downloads_.empty()) endDownload(downloads_.begin()->first);
}

void LobbyThemeControl::loadUI() {
    if (ui) ui->loadTheme();
}

void LobbyThemeControl::onSlide() {
    if (ui) page = ui->getCurrentPage();
}

void LobbyThemeControl::openExtraUI(Node& parent) {
    parent.add(create<LobbyMain>(*this));
    trueUI_ = true;
    resume();
}

void LobbyThemeControl::resume() {
    loadUI();
    // Before any theme has been entered there is no page to return to, and the view stays where it
    // is.
    if (former_ui_page_) ui->setPage(*former_ui_page_);
}

void LobbyThemeControl::refreshThemeUI(LobbyTheme& tile) {
    if (!tile.themeid) return;
    const int id = *tile.themeid;
    // A featured theme has two tiles; the one refreshed last takes the place of the other here.
    themeUIs_[id] = &tile;
    // Throws for a theme that the last reply did not list.
    LobbyThemeEntry& entry = themes_.at(id);
    if (entry.state == ThemeState::comingSoon) return tile.grey();

    // Written into the stored entry, where handleEvent reads it at the next tap. While the value
    // is absent, a tap only plays the sound.
    entry.enable = isOpenToPlayer(entry);
    tile.showStar(entry.super_stars);
    tile.setBtn(!*entry.enable);
    tile.initEvent();
    // A download started without a tile moves its percent to each new tile of the theme. One
    // started by a tap stays with the tapped tile.
    if (const auto download = downloads_.find(id); download != downloads_.end() && !download->second.tapped) {
        showPercent(id, download->second);
    }
}

void LobbyThemeControl::handleEvent(LobbyTheme& tile) {
    if (!tile.themeid) return;
    const int id = *tile.themeid;
    if (const auto entry = getThemeData(id); entry && entry->enable) {
        if (!*entry->enable) {
            tile.showNeedLevel(entry->need_level);
        } else if (exitResource(id)) {
            enterTheme(id);
        } else {
            downloadTheme(id, &tile);
        }
    }
    kovi::playMusic("game1");
}

bool LobbyThemeControl::exitResource(int themeId) const {
    return director().files().exists(fmt::format("{}/{}", resourceName(themeId), markerFile(themeId)));
}

void LobbyThemeControl::downloadTheme(int themeId, Handle<LobbyTheme> tile) {
    // A further tap while the theme is loading changes nothing.
    if (downloads_.contains(themeId) || !checkPlayable(themeId)) return;
    // The entry must exist before the transfer starts, since the three callbacks are bound to it.
    Download& download = downloads_[themeId];
    if (ui) {
        download.tapped = std::move(tile);
        // Shows 1 percent at once, so the tap has a visible effect before the first report.
        showProgress(themeId, 1);
    }
    const std::string name = resourceName(themeId);
    kovi::downloadZip(name + "/", name, bound(download, [this, themeId] { onDownloaded(themeId); }),
                      bound(download, [this, themeId](int percent) { showProgress(themeId, percent); }),
                      bound(download, [this, themeId] { endDownload(themeId); }));
}

void LobbyThemeControl::showProgress(int themeId, int percent) {
    Download& download = downloads_.at(themeId);
    // The percent only rises: after 40, a report of 35 or another 40 is ignored.
    if (percent <= download.percent) return;
    download.percent = percent;
    showPercent(themeId, download);
}

void LobbyThemeControl::showPercent(int themeId, Download& download) {
    const Handle<LobbyTheme> tile = download.tapped ? download.tapped : themeUIs_[themeId];
    // Only one tile shows the percent, so the former one is cleared when the display moves.
    if (download.shownOn && download.shownOn != tile) download.shownOn->removeDownload();
    download.shownOn = tile;
    if (tile) tile->refreshDownload(download.percent);
}

void LobbyThemeControl::onDownloaded(int themeId) {
    // Ended first, so that the test below sees only the other downloads. With two running, the
    // first to finish is not entered; the second is.
    endDownload(themeId);
    if (downloads_.empty()) enterTheme(themeId);
}

void LobbyThemeControl::endDownload(int themeId) {
    if (const auto tile = downloads_.at(themeId).shownOn) tile->removeDownload();
    // This also cuts off the callbacks bound to the entry. dropView relies on the erasing to end
    // its loop.
    downloads_.erase(themeId);
}

void LobbyThemeControl::enterTheme(int themeId) {
    if (!checkPlayable(themeId)) return;
    // The page and the chooser flag are read before dropView, which clears both `ui` and
    // `trueUI_`.
    if (ui) former_ui_page_ = ui->getCurrentPage();
    if (trueUI_) from_gift_to_theme = true;
    dropView();
    kovi::stopMusic("game0");
    const auto scene = create<PlayScene>(themeId);
    scene->run();
    kovi::setScene(*scene);
}

void LobbyThemeControl::openTheme(int themeId) {
    if (THEME_LIST(themeId) && exitResource(themeId)) {
        kovi::stopAllSound();
        return enterTheme(themeId);
    }
    if (const auto found = std::ranges::find(themeIDs, themeId); found != themeIDs.end()) {
        // At 8 tiles to a page, index 9 lies on page 1, counted from 0. The search stops at the
        // first place, so a featured theme leads to its copy at the front. An unlisted theme
        // leaves the page as it was.
        page = static_cast<int>(found - themeIDs.begin()) / LOBBY_THEME_COUNT;
    }
    // A view that is still showing must not take this download with it when it leaves.
    dropView();
    LobbyControl::getInstance().initScene("PlayScene");
    // No tile is given, so the percent goes to whichever tile was last built for the theme.
    downloadTheme(themeId);
}

}  // namespace valtoria
