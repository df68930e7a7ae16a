/*
 * Holds the player at the loading screen until each part of the login has brought its share of 100
 * percent, and then enters the game. startGate opens the gate and fetches the sale's art, and
 * onLoginData adds the lobby's share and waits for the logos. Shares that arrive later are bound
 * to `gate_`, so replacing or clearing it cuts off what a former login still has under way.
 */
#include "src/App.h"
#include "src/Common/Display.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Common/Zips.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/DownloadManager.h"
#include "src/Network/HttpRequest.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

// The shares of the gate, in percent.
constexpr double kLoginShare = 20;
// The shares add up to 100 (20 + 10 + 24 + 20 + 26), so a part that never reports keeps the gate
// shut. A change to one must be balanced in another.
constexpr double kPictureShare = 10;
constexpr double kSaleShare = 24;
constexpr double kLobbyShare = 20;
constexpr double kLogoShare = 26;
/// Short of 100, to absorb the rounding of equal parts.
constexpr double kFull = 99.9;

constexpr Seconds kFirstBackgroundDownload = 180s;

/// The folders whose art a sale replaces.
std::vector<std::string> saleFolders(const std::string& sale) {
    // Any other name yields no folders, and downloadSale then grants the share at once.
    if (sale == "20150729") return {"store", "promotion", "topoff", "firstPuchase"};
    if (sale == "20150803") return {"store", "promotion"};
    return {};
}

void appendLogos(std::vector<std::string>& files, const std::vector<int>& themeIds, std::string_view picture) {
    for (const int id : Display::getNoRepeatTable(themeIds)) {
        files.push_back(fmt::format("theme_logo/theme{}/{}", id, picture));
    }
}

}  // namespace

void LoginControl::startGate(const std::string& sale) {
    // Needed before downloadSale, because shareOfThisLogin hands out an empty callback without a
    // gate.
    gate_.emplace();
    awaitsLobby_ = true;
    setPercent(kLoginShare);
    addPercent(kPictureShare);
    downloadSale(sale);
}

void LoginControl::downloadSale(const std::string& name) {
    saleName_ = name;
    const auto folders = saleFolders(name);
    if (folders.empty()) return addPercent(kSaleShare);

    // A zip that fails counts too: the default art shows in its place.
    const Callback delivered = shareOfThisLogin(kSaleShare / static_cast<double>(folders.size()));
    // Four folders bring 6 percent each, two bring 12.
    for (const std::string& folder : folders) {
        kovi::downloadZip(folder, "sale/" + name + (folder == "store" ? "" : "_" + folder), delivered, {}, delivered);
    }
}

void LoginControl::onLoginData(const std::vector<int>& themeIds, const std::vector<int>& lockedIds,
                               const std::vector<int>& comingIds) {
    // Only the first reply after startGate counts; a later one would add its shares twice.
    if (!std::exchange(awaitsLobby_, false)) return;
    stopExpectingReply();
    addPercent(kLobbyShare);

    std::vector<std::string> logos;
    appendLogos(logos, themeIds, "0.png");
    appendLogos(logos, lockedIds, "round.png");
    appendLogos(logos, comingIds, "grey.png");
    // With nothing to wait for, the share has to be added here, or the gate would never fill.
    if (logos.empty()) return addPercent(kLogoShare);

    // 13 logos bring 2 percent each.
    const Callback delivered = shareOfThisLogin(kLogoShare / static_cast<double>(logos.size()));
    for (const std::string& logo : logos) HttpRequest::getInstance().awaitFile(logo, delivered);
}

Callback LoginControl::shareOfThisLogin(double share) {
    // A login that has ended takes no more shares.
    if (!gate_) return [] {};
    return bound(*gate_, [this, share] { addPercent(share); });
}

void LoginControl::addPercent(double share) {
    log::d(fmt::format("{:g}+{:g}={:g}", percent_, share, percent_ + share));
    setPercent(percent_ + share);
}

void LoginControl::setPercent(double percent) {
    percent_ = percent;
    if (percent <= kFull) return;
    // Cleared before entering, so that a late share cannot open the game a second time.
    percent_ = 0;
    gate_.reset();
    enterGame();
}

void LoginControl::enterGame() {
    LobbyControl::getInstance().initScene("FacebookLoginScene");
    // Background downloads wait three minutes from the entry into the game.
    kovi::laterIn(kStaticGroup, kFirstBackgroundDownload, &DownloadManager::getInstance(), &DownloadManager::download);
}

}  // namespace valtoria
