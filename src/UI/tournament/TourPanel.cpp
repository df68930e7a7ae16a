/*
 * Shows the state of a running tournament in a sliding panel: time, prize pool, the first players
 * of the status and a ladder of prizes. setData() spreads a status over the rows and the ladder,
 * while updateTimeLabel() and setSelfStars() change single figures. The panel starts slid out
 * below its place; switchClicked() moves it in and out, and switchMore() does the same for the
 * ladder. selfInfo refers to the player's own row and is empty when the player has none.
 */
#include "src/UI/tournament/TourPanel.h"

#include <fmt/format.h>

#include "src/Common/Fonts.h"
#include "src/Common/NodeTools.h"
#include "src/Common/TimeText.h"
#include "src/Model/User.h"
#include "src/UI/common/Widget.h"
#include "src/UI/tournament/TourArt.h"
#include "src/plugins/ProfilePicture.h"

namespace valtoria {
namespace {

constexpr Size kPanel{140, 294};
constexpr float kMiddle = kPanel.width / 2;
constexpr Vec2 kSlidOut{0, -kPanel.height};
constexpr Seconds kSlideTime = 0.5s;
/// The panel's ground goes on below it, behind the footer.
constexpr Vec2 kGroundCorner{0, -12};
/// While the panel is in, it takes every touch this close to its left edge.
constexpr float kTouchStrip = kPanel.width + 6;
constexpr Vec2 kBesideShowButton{20, 15};
constexpr Vec2 kFirstRow{kMiddle, 184};
constexpr float kRowPitch = 60;

constexpr Size kLadder{149, kPanel.height};
constexpr Vec2 kLadderHidden{-kLadder.width, 0};
// The order must be that of the prizes given to TourMoreView::setData(), which matches them by
// index.
constexpr std::array kBands{"#1", "#2", "#3", "#4-5", "#6-10", "#11-20", "#21-40", "#41-70", "#71-100"};
constexpr float kFirstBand = 243;
constexpr float kBandPitch = 27.5F;
constexpr float kLadderMargin = 12;

std::string art(std::string_view name) {
    return fmt::format("tourpanel/{}.png", name);
}

void setLook(Button& button, const std::string& name) {
    button.setPictures(art(name), art(name + "_press"));
}

Handle<Label> addLabel(Node& parent, const char* name, Handle<Label> label, Vec2 place) {
    label->setName(name);
    return parent.add(label, place);
}

}  // namespace

void TourPanelInfoView::ctor() {
    background_ = add(create<Sprite>(art("infoback")));
    // From the row's middle; the row is 8 narrower than the panel.
    constexpr float kLeft = 4 - kMiddle;
    constexpr float kFigures = kMiddle - 36;
    picture_ = add(create<LazySprite>("", Size{36, 36}, art("default_head")), {kLeft + 24, 0});
    star = add(create<Sprite>(art("littlestar")), {kLeft + 58, -12});
    starCount = addLabel(*this, "stars", FONTS::create(12, {}, 16), {kFigures, -12});
    rank_ = addLabel(*this, "rank", FONTS::create(2), {kFigures, 12});
    rank_->setScale(0.4F);
    setVisible(false);
}

void TourPanelInfoView::setData(const TournamentUser* player, bool isSelf) {
    // A null player means an empty row, which is hidden and keeps its old contents.
    setVisible(player != nullptr);
    if (!player) return;
    background_->setPicture(art(isSelf ? "selfback" : "infoback"));
    picture_->setUrl(profilePictureAddress(player->facebook_id));
    starCount->setString(std::to_string(player->tournament_stars));
    rank_->setString(std::to_string(player->tournament_rank));
}

void TourMoreView::ctor() {
    // The ladder's picture fills this box.
    ClipNode::ctor(kLadder);
    // Starts one ladder's width to the left, outside the clip box, so nothing of it shows until it
    // slides in.
    content_ = add(create<Node>(), kLadderHidden);
    content_->setName("ladder");
    KoviNode::addSprite(*content_, art("moreback"));
    float y = kFirstBand;
    for (const char* band : kBands) {
        content_->add(FONTS::create(12, band, 14), {kLadderMargin, y})->setAnchor(anchor::left);
        prizes_.push_back(addLabel(*content_, band, FONTS::create(12, {}, 14), {kLadder.width - kLadderMargin, y}));
        prizes_.back()->setAnchor(anchor::right);
        // The nine bands run from y 243 down to 243 - 8 * 27.5 = 23.
        y -= kBandPitch;
    }
}

void TourMoreView::setData(const std::vector<Coins>& prizes) {
    // Stops at the shorter list: surplus prizes are dropped, and bands without a prize keep their
    // former text.
    for (std::size_t band = 0; band < std::min(prizes.size(), prizes_.size()); ++band) {
        prizes_[band]->setString(COIN_PARSER(prizes[band]));
    }
}

void TourMoreView::switchMore(bool show) {
    content_->stopAllActions();
    content_->runAction(act::moveTo(kSlideTime, show ? Vec2{} : kLadderHidden));
}

void TourPanel::ctor() {
    setName("tourPanel");
    root_ = add(create<Node>(), kSlidOut);
    // Added before the panel's background, so the ladder slides out from behind it.
    morePanel_ = root_->add(create<TourMoreView>(), {kPanel.width, 0});
    KoviNode::addSprite(*root_, art("back"), kGroundCorner);
    addFigures();

    // Sits on the panel's top edge: when the panel is slid out by 294, the button comes to y 0 and
    // can still be tapped.
    switch_ = addButton("switch", {0, kPanel.height}, [this] { switchClicked(); });
    setLook(*switch_, "show_btn");
    moreButton_ = addButton("more", {}, Widget::withClickSound([this] { switchMore(); }));
    setLook(*moreButton_, "more");
    // Only x is compared, so the strip is covered at whatever height.
    addTouchListener({.covers = [this](Vec2 point) { return isSlidIn_ && toLocal(point).x < kTouchStrip; }});
}

void TourPanel::addFigures() {
    progress_ = root_->add(create<ProgressBar>(art("progress")), {kMiddle, 257});
    progress_->setName("progress");
    leftTimeLabel_ = addLabel(*root_, "time", FONTS::create(2, kovi::parseTime(0s)), {kMiddle, 277});
    leftTimeLabel_->setScale(0.4F);
    priceLabel_ = addLabel(*root_, "pool", FONTS::create(18), {kMiddle, 224});
    for (int row = 0; auto& user : users_) {
        // Rows go down in steps of 60, from y 184 to 124 and on. The row number is raised in
        // setName() below, so the names count from "user1".
        user = root_->add(create<TourPanelInfoView>(), kFirstRow - Vec2{0, kRowPitch * row});
        user->setName(fmt::format("user{}", ++row));
    }
}

Handle<Button> TourPanel::addButton(const char* name, Vec2 corner, Callback onTap) {
    const auto button = root_->add(create<Button>(), corner);
    button->setName(name);
    button->setAnchor(anchor::bottomLeft);
    button->onTap(std::move(onTap));
    return button;
}

void TourPanel::setData(const TournamentStatus& status) {
    updateTimeLabel(status.tournament_time_left.reported);
    priceLabel_->setString(COIN_PARSER(status.tournament_coins_pool));
    // Cleared first, because the player may be missing from the new list. A stale handle would let
    // setSelfStars() write into another player's row.
    selfInfo = {};
    for (std::size_t row = 0; row < users_.size(); ++row) {
        const TournamentUser* player = row < status.tournament_users.size() ? &status.tournament_users[row] : nullptr;
        const bool isSelf = player && player->user_id == User::getInstance().user_id;
        users_[row]->setData(player, isSelf);
        if (isSelf) selfInfo = users_[row];
    }
    morePanel_->setData(status.tournament_prize);
}

void TourPanel::updateTimeLabel(std::chrono::seconds left) {
    leftTimeLabel_->setString(kovi::parseTime(left));
    progress_->setPercent(percentLeft(left, totalTime_));
}

void TourPanel::setSelfStars(int count) {
    if (selfInfo) selfInfo->starCount->setString(std::to_string(count));
}

void TourPanel::switchClicked() {
    isSlidIn_ = !isSlidIn_;
    // After a quick second tap, the old move would otherwise still pull the panel the other way.
    root_->stopAllActions();
    root_->runAction(act::moveTo(kSlideTime, isSlidIn_ ? Vec2{} : kSlidOut));
    setLook(*switch_, isSlidIn_ ? "hide_btn" : "show_btn");
}

void TourPanel::switchMore() {
    moreVisible_ = !moreVisible_;
    setLook(*moreButton_, moreVisible_ ? "backMore" : "more");
    morePanel_->switchMore(moreVisible_);
}

// The star's place is relative to its row, and the row's to root_, which rests at the origin when
// the panel is in; so their sum holds in this node's coordinates. During the slide in, this
// already gives the final place. With the panel out or the player not listed, a point at the
// switch button is returned instead.
Vec2 TourPanel::getSelfPosition() const {
    if (isSlidIn_ && selfInfo) return toWorld(selfInfo->position() + selfInfo->star->position());
    return switch_->toWorld(kBesideShowButton);
}

}  // namespace valtoria
