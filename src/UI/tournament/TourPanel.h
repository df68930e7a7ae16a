#pragma once

#include <array>

#include "engine/scene/ClipNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/widgets/Button.h"
#include "src/Model/Tournament.h"
#include "src/UI/common/LazySprite.h"

namespace valtoria {

/// One player's row of the panel.
class TourPanelInfoView : public Node {
public:
    void ctor();
    /// Hides the row when there is no player.
    void setData(const TournamentUser* player, bool isSelf);

    /// Where the stars that the player wins arrive.
    Handle<Sprite> star;
    Handle<Label> starCount;

private:
    Handle<Sprite> background_;
    Handle<LazySprite> picture_;
    Handle<Label> rank_;
};

/// The prize ladder, which slides out from behind the panel.
class TourMoreView : public ClipNode {
public:
    void ctor();
    void setData(const std::vector<Coins>& prizes);
    void switchMore(bool show);

private:
    Handle<Node> content_;
    std::vector<Handle<Label>> prizes_;
};

/// Time left, prize pool and standing, on a panel that slides up beside the reels.
class TourPanel : public Node {
public:
    void ctor();

    void setData(const TournamentStatus& status);
    void updateTimeLabel(std::chrono::seconds left);
    /// What a full time bar stands for.
    void setTotalTime(std::chrono::seconds time) { totalTime_ = time; }
    void setSelfStars(int count);

    void switchClicked();
    void switchMore();
    bool isSlidIn() const { return isSlidIn_; }

    /// Where the player's stars are to fly, on the screen: the own row's star while that shows, else the show button.
    Vec2 getSelfPosition() const;

    /// Empty when the status does not list the player.
    Handle<TourPanelInfoView> selfInfo;

private:
    void addFigures();
    Handle<Button> addButton(const char* name, Vec2 corner, Callback onTap);

    Handle<Node> root_;
    Handle<Button> switch_;
    Handle<ProgressBar> progress_;
    Handle<Label> leftTimeLabel_;
    Handle<Label> priceLabel_;
    std::array<Handle<TourPanelInfoView>, 3> users_;
    Handle<TourMoreView> morePanel_;
    Handle<Button> moreButton_;
    bool isSlidIn_ = false;
    bool moreVisible_ = false;
    std::chrono::seconds totalTime_{};
};

}  // namespace valtoria
