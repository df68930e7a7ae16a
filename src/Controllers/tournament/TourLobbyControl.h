#pragma once

#include "src/UI/tournament/TourTabView.h"

namespace valtoria {

class TourFooterView;

/// Keeps the tournament lobby's lists fresh, and shows one tab at a time. It lives for one scene.
class TourLobbyControl : public Tracked {
public:
    void ctor();
    void onExit();

    /// Starts the refresh loop, which ends with the node.
    void setContentView(Node& node);
    void setFooter(TourFooterView& bar);

    /// Shows a tab, or hands the one that is shown its data again.
    void enterTab(TourTab tab);

    /// Set while a request for the list waits for its reply; no second one is sent meanwhile.
    bool refreshing = false;

private:
    void initQeltCmd();
    void refresh();
    void onLobbyReply(const Field& reply);
    void onHistoryReply(const Field& reply);
    void reloadData(TourTab tab);
    /// Asks for the history if it has not come yet.
    TourTabData getDataByTab(TourTab tab) const;
    void fadeIn();

    Handle<Node> content_;
    Handle<TourFooterView> footer_;
    Handle<TourTabView> view_;
    std::optional<TourTab> flag_;
    TournamentList lobbyData_;
    std::optional<TournamentHistory> historyData_;
};

}  // namespace valtoria
