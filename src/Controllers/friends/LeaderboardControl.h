#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/Leaderboard.h"

namespace valtoria {

class Field;
class LeaderboardDialog;
class LoadingDialog;

/// Fetches the three leaderboards for their dialog, and keeps them for five minutes.
class LeaderboardControl : public Tracked {
public:
    static LeaderboardControl& getInstance();
    LeaderboardControl();

    void show();
    /// Whether the tab's board is at hand. If not, it is asked for behind a spinner.
    bool checkData(int tab);
    void getLeaderBoard(std::optional<bool> force = {});
    /// The period that the dialog has selected; an empty one while its board is not at hand.
    LeaderboardPeriod getCurrentCatalog() const;

    void showLoading();
    void hideLoading();

private:
    void checkRefreshTime();
    void request(int tab, bool force);
    void onBoard(int tab, const Field& reply);
    bool isDialogOpen() const;

    bool forceRefresh_ = true;
    /// By tab, each in the order of its periods.
    std::map<int, std::vector<LeaderboardPeriod>> data_;
    /// When the coin board last arrived.
    std::optional<Seconds> lastRefreshTime_;
    /// Whose places the boards show.
    std::optional<std::string> user_id_;
    Handle<LeaderboardDialog> ui_;
    Handle<LoadingDialog> loading_;
};

}  // namespace valtoria
