/*
 * Loads the leaderboards on demand, one request for each tab, and caches the replies in data_.
 * Opening the dialog either reuses the cache or clears it and asks for the coin board; other tabs
 * are requested when checkData misses them. Replies land in onBoard, which stores them even if the
 * dialog has closed meanwhile.
 */
#include "src/Controllers/friends/LeaderboardControl.h"

#include <nlohmann/json.hpp>

#include "src/App.h"
#include "src/Commands.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/common/LoadingDialog.h"
#include "src/UI/friends/LeaderboardDialog.h"

namespace valtoria {
namespace {

constexpr Seconds kCacheLife = 300s;
/// Lets the dialog finish opening before the rows are built.
constexpr Seconds kCachedDelay = 0.4s;

}  // namespace

LeaderboardControl& LeaderboardControl::getInstance() {
    return app().instance<LeaderboardControl>();
}

LeaderboardControl::LeaderboardControl() {
    for (int tab = 1; tab <= kLeaderboardTabs; ++tab) {
        kovi::qelt().registerCmd(leaderboardCatalog(tab).command, *this,
                                 [this, tab](const Field& reply) { onBoard(tab, reply); });
    }
    kovi::qelt().registerCmd(GET_LEADERBOARD, *this, [](const Field&) {});
}

void LeaderboardControl::show() {
    ui_ = create<LeaderboardDialog>(*this);
    ui_->show();
    checkRefreshTime();
}

void LeaderboardControl::checkRefreshTime() {
    // Without an earlier arrival the age equals the limit, which fails the test below and forces a
    // fetch. A board that arrived 130 s ago is reused and shown as 2 minutes old.
    const Seconds age = lastRefreshTime_ ? director().now() - *lastRefreshTime_ : kCacheLife;
    if (age < kCacheLife && user_id_ == User::getInstance().user_id) {
        ui_->showTime(std::chrono::floor<std::chrono::minutes>(age));
        ui_->after(kCachedDelay, [this] {
            // The dialog may have begun to close during the delay.
            if (!isDialogOpen()) return;
            hideLoading();
            ui_->showTab(kCoinTab);
        });
    } else {
        data_.clear();
        getLeaderBoard();
    }
    showLoading();
}

bool LeaderboardControl::checkData(int tab) {
    if (data_.contains(tab)) return true;
    request(tab, forceRefresh_);
    showLoading();
    return false;
}

void LeaderboardControl::getLeaderBoard(std::optional<bool> force) {
    request(kCoinTab, force.value_or(forceRefresh_));
    // The first coin request uses up the flag, so later requests from checkData send 0.
    forceRefresh_ = false;
}

void LeaderboardControl::request(int tab, bool force) {
    kovi::qelt().send(leaderboardCatalog(tab).command, {{"is_force_refresh", force ? 1 : 0}});
}

void LeaderboardControl::onBoard(int tab, const Field& reply) {
    std::vector<LeaderboardPeriod> board;
    for (const auto& period : leaderboardCatalog(tab).periods) {
        // A period that cannot be read shows empty, and the spinner still goes.
        LeaderboardPeriod shown;
        readOrLog(period.key, [&] { shown = reply[period.key].as<LeaderboardPeriod>(); });
        // Adds an entry even for an unreadable period, because getCurrentCatalog finds periods by
        // position and a gap would shift the later ones.
        board.push_back(std::move(shown));
    }

    // The coin board alone sets the age of the cache, so opening another tab does not prolong it.
    if (tab == kCoinTab) lastRefreshTime_ = director().now();
    data_[tab] = std::move(board);
    user_id_ = User::getInstance().user_id;
    // Comes before the dialog check, so that the spinner also goes when the dialog has closed.
    hideLoading();
    if (!isDialogOpen()) return;
    if (tab == kCoinTab) {
        ui_->showTab(kCoinTab);
        ui_->showTime(0min);
    } else if (data_.contains(ui_->index())) {
        ui_->showTimePoints();
    }
}

LeaderboardPeriod LeaderboardControl::getCurrentCatalog() const {
    // Without a dialog this yields end(), and the next test then returns before it touches ui_.
    // Time points count from 1: with two periods, 2 reads element 1 and 3 gives an empty period.
    const auto board = ui_ ? data_.find(ui_->index()) : data_.end();
    if (board == data_.end() || ui_->timePoint() > std::ssize(board->second)) return {};
    return board->second[ui_->timePoint() - 1];
}

bool LeaderboardControl::isDialogOpen() const {
    return ui_ && !ui_->isHiding();
}

void LeaderboardControl::showLoading() {
    // Keeps it to one spinner, as the handle could not reach a former one once it is overwritten.
    hideLoading();
    loading_ = create<LoadingDialogWithLighterBG>();
    loading_->show();
}

void LeaderboardControl::hideLoading() {
    if (const auto loading = std::exchange(loading_, {})) loading->hide();
}

}  // namespace valtoria
