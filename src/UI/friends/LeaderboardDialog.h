#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "src/Model/Leaderboard.h"
#include "src/UI/common/CCSNode.h"

namespace engine {
class ScrollView;
}

namespace valtoria {

class LeaderboardControl;
class NumberFont;

/// The three rankings, each under a tab and by period.
class LeaderboardDialog : public CCSNode {
public:
    void ctor(LeaderboardControl& ctl);
    void show();
    void hide() override;

    /// Tells how old the boards are.
    void showTime(std::chrono::minutes age);
    void showTab(int tab);
    /// Offers the periods of the tab shown, and selects the first.
    void showTimePoints();

    /// The tab shown and the period selected, both from 1.
    int index() const { return index_; }
    int timePoint() const { return timePoint_; }

protected:
    void loadControls() override;

private:
    void listenToTabs(Node& strip);
    std::optional<int> otherTabAt(Vec2 pointInStrip) const;
    void selectTimePoint(int period, bool forced = false);
    void loadPlayers(const std::vector<LeaderboardPlayer>& players);
    void cleanPlayers();
    Handle<Node> newRow(const LeaderboardPlayer& player, int place) const;

    LeaderboardControl* ctl_ = nullptr;
    int index_ = kCoinTab;
    int timePoint_ = 1;
    Handle<Node> panel_;
    Handle<Label> rank_;
    Handle<NumberFont> score_;
    Handle<Label> time_;
    Handle<Node> timePoints_;
    std::vector<Handle<Button>> selectors_;
    Handle<ScrollView> list_;
};

}  // namespace valtoria
