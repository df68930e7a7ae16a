/*
 * Shows the leaderboards as tabs, each with its own periods and ranked players. The choice runs
 * downward: showTab sets index_ and asks the controller for data, showTimePoints builds the period
 * buttons, and selectTimePoint writes the user's rank and score and has the rows rebuilt. Tabs,
 * periods and places count from 1, so each array access subtracts one. List, period buttons and
 * update time are created when first needed.
 */
#include "src/UI/friends/LeaderboardDialog.h"

#include <array>

#include <fmt/format.h>

#include "src/Common/Music.h"
#include "src/Common/NumberFont.h"
#include "src/Controllers/friends/LeaderboardControl.h"
#include "src/Model/User.h"
#include "src/UI/friends/PeopleList.h"
#include "src/plugins/ProfilePicture.h"

namespace valtoria {
namespace {

// What changes with the tab: the strip, the caption beside the user's score, and the icon in each
// row.
struct TabLook {
    /// The picture of the whole strip with this tab raised, and where each tab ends in it.
    std::string_view strip;
    // Ascending, since otherTabAt takes the first edge to the right of the point.
    std::array<float, kLeaderboardTabs> rightEdges;
    std::string_view scoreCaption;
    std::string_view icon;
    float iconScale;
};

// Ordered by tab number, so tab 1 is the first entry.
constexpr std::array<TabLook, kLeaderboardTabs> kTabs{{
    {"tuo1/coint", {200, 425, 1000}, "yourcoins", "coin.png", 0.35F},
    {"tuo1/diamondking", {185, 425, 1000}, "yourdiamonds", "gift/leaderboard/baoshi.png", 1},
    {"tuo1/biggest", {195, 385, 1000}, "youwon", "coin.png", 0.35F},
}};
constexpr float kTabsBottom = 40;
constexpr float kTabsTop = 100;

constexpr int kDialogZ = 2;
constexpr Seconds kPanelLingers{1.0 / 18};

// On the panel.
constexpr Vec2 kListAt{22, 78};
constexpr Vec2 kRankAt{322, 42};
constexpr Vec2 kFirstSelectorAt{548, 276};
constexpr float kSelectorStep = 40;
constexpr Vec2 kTimeAt{604, 158};

constexpr Size kView{500, 221};
constexpr float kRowHeight = 45;
constexpr float kRowMiddle = 23;
constexpr int kPlacesWithPicture = 3;
constexpr float kNameLeft = 58;
constexpr float kPictureRoom = 50;
constexpr float kNameRoom = 210;

std::string art(std::string_view name) {
    return fmt::format("gift/leaderboard/{}.png", name);
}

// Longer numbers are drawn smaller: place 9 at 0.5, 10 to 99 at 0.4, and 100 onward at 0.3.
float placeScale(int place) {
    if (place < 10) return 0.5F;
    return place < 100 ? 0.4F : 0.3F;
}

Handle<Node> newPortrait(const LeaderboardPlayer& player) {
    constexpr float kScale = 0.9F;
    /// The picture covers the frame but for a rim.
    constexpr float kPictureShare = 0.9F;
    // The frame sprite is created only to measure it. The picture's side is 0.9 of the frame's
    // width, and the scale of 0.9 below then shrinks the whole portrait, leaving the picture at
    // 0.81 of that width.
    const float side = kPictureShare * create<Sprite>(PeopleList::kPortraitFrame)->size().width;
    auto portrait = PeopleList::newPortrait(profilePictureAddress(player.facebook_id), side, "touxiang.png");
    portrait->setScale(kScale);
    return portrait;
}

}  // namespace

void LeaderboardDialog::ctor(LeaderboardControl& ctl) {
    ctl_ = &ctl;
    CCSNode::ctor("gift/leaderboard.csb");
}

void LeaderboardDialog::loadControls() {
    panel_ = node->child("tuo1/leaderboard");
    rank_ = panel_->add(FONTS::create(18), kRankAt);
    rank_->setName("rank");
    score_ = panel_->add(create<NumberFont>(18, std::nullopt, true));
    score_->setName("score");
    score_->font->setScale(1);
    score_->setAnchorPoint(anchor::left);
    // Every strip gets its own listener, because showTab later makes a different one visible.
    for (const TabLook& tab : kTabs) listenToTabs(*node->child(tab.strip));
    onClick("tuo1/cha", [this] { hide(); });
}

void LeaderboardDialog::show() {
    showMask(0.25s);
    runTimeLine({0, 25});
    addToScene(kDialogZ);
    hideOnBackKey();
}

void LeaderboardDialog::hide() {
    // The rest runs only if close() went ahead, so the panel's removal is scheduled once.
    if (!close({.frames = {30, 40}})) return;
    ctl_->hideLoading();
    after(kPanelLingers, [this] { panel_->removeFromParent(); });
}

void LeaderboardDialog::showTime(std::chrono::minutes age) {
    if (!time_) time_ = panel_->add(FONTS::create(12, {}, 15), kTimeAt);
    // Ages of 0 and 1 read "min", and from 2 on "mins".
    time_->setString(fmt::format("Updated {} {} ago", age.count(), age < 2min ? "min" : "mins"));
}

void LeaderboardDialog::listenToTabs(Node& strip) {
    TouchListener listener;
    listener.swallows = false;
    // Covers only the tabs that aren't raised, so a touch on the raised one starts nothing.
    listener.covers = [this, &strip](Vec2 point) { return otherTabAt(strip.toLocal(point)).has_value(); };
    listener.ended = [this, &strip](const Touch& touch) {
        // Looked up again at the end of the touch: the finger may have moved, and the tab it ends
        // on is the one shown.
        const auto tab = otherTabAt(strip.toLocal(touch.position));
        if (!tab) return;
        kovi::playMusic("game2");
        showTab(*tab);
    };
    strip.addTouchListener(std::move(listener));
}

// Finds the tab under a point, or nothing if that tab is already raised, the point is above or
// below the tabs, or the dialog is closing. With tab 1 raised, x = 300 at y = 70 is past 200 but
// short of 425, which gives tab 2; x = 100 falls on tab 1 itself and gives nothing.
std::optional<int> LeaderboardDialog::otherTabAt(Vec2 pointInStrip) const {
    if (isHiding() || pointInStrip.y < kTabsBottom || pointInStrip.y > kTabsTop) return std::nullopt;
    for (int tab = 1; tab <= kLeaderboardTabs; ++tab) {
        // The edges come from the raised tab's entry, as each strip picture divides its width
        // differently.
        if (pointInStrip.x >= kTabs[index_ - 1].rightEdges[tab - 1]) continue;
        return tab == index_ ? std::nullopt : std::optional(tab);
    }
    return std::nullopt;
}

void LeaderboardDialog::showTab(int tab) {
    index_ = tab;
    const TabLook& shown = kTabs[tab - 1];
    // `each` refers into kTabs itself, so comparing addresses singles out the chosen entry.
    for (const TabLook& each : kTabs) setShown(each.strip, &each == &shown);
    const auto caption = panel_->child<Sprite>("yourdiamonds");
    caption->setPicture(art(shown.scoreCaption));
    // Puts the score 10 past the caption's right edge. A caption 100 wide with its anchor at 0.5
    // ends 50 right of its position, so the score goes 60 right of it. The picture must be set
    // first, since it decides the width.
    score_->setPosition(caption->position() + Vec2{caption->size().width * (1 - caption->anchor().x) + 10, 0});
    // Without data the old rows are cleared, so that the previous tab's players don't stand under
    // the new caption.
    ctl_->checkData(tab) ? showTimePoints() : cleanPlayers();
}

void LeaderboardDialog::showTimePoints() {
    if (!timePoints_) {
        timePoints_ = panel_->add(create<Node>(), kFirstSelectorAt, 10);
        timePoints_->setName("timePoint");
    }
    // The periods depend on the tab, so the buttons are rebuilt. selectors_ is cleared with them,
    // as its size numbers the new ones.
    timePoints_->removeAllChildren();
    selectors_.clear();
    for (const auto& period : leaderboardCatalog(index_).periods) {
        const int number = static_cast<int>(selectors_.size()) + 1;
        // The first button sits at 0, the second at -40 and the third at -80.
        const float y = -kSelectorStep * (number - 1);
        const auto selector = timePoints_->add(create<Button>(art("fuxuankuang0")), {0, y});
        selector->setName(std::string{period.key});
        selectors_.push_back(onClick(selector, [this, number] { selectTimePoint(number); }));
        timePoints_->add(FONTS::create(12, period.label, 18), {18, y})->setAnchor(anchor::left);
    }
    // Forced, because period 1 may still be selected from the previous tab and the call would
    // otherwise return early.
    selectTimePoint(1, true);
}

void LeaderboardDialog::selectTimePoint(int period, bool forced) {
    if (period == timePoint_ && !forced) return;
    // Set before the controller is asked for the catalog, as that call names no period itself.
    timePoint_ = period;
    const LeaderboardPeriod shown = ctl_->getCurrentCatalog();
    rank_->setString(std::to_string(shown.rank));
    score_->setString(shown.score);
    for (int each = 1; each <= std::ssize(selectors_); ++each) {
        selectors_[each - 1]->setNormalPicture(art(each == period ? "fuxuankuang1" : "fuxuankuang0"));
    }
    loadPlayers(shown.players);
}

void LeaderboardDialog::cleanPlayers() {
    // The list doesn't exist until players have been loaded once.
    if (list_) list_->content().removeAllChildren();
}

void LeaderboardDialog::loadPlayers(const std::vector<LeaderboardPlayer>& players) {
    if (!list_) list_ = panel_->add(PeopleList::newList(kView), kListAt);
    const int count = static_cast<int>(players.size());
    const int rows = PeopleList::resetRows(*list_, count, kRowHeight);
    for (int place = 1; place <= count; ++place) {
        // A row's origin is its bottom edge. With 4 rows, place 1 goes to 45 * 3 = 135 and place 4
        // to 0.
        const auto row = list_->content().add(newRow(players[place - 1], place), {0, kRowHeight * (rows - place)});
        // The separator lies on the row's bottom edge, so the lowest row of the list goes without.
        if (place == rows) continue;
        const auto separator = row->add(create<Sprite>(PeopleList::kDivider), {kView.width / 2, 0});
        separator->setName("separator");
        separator->setScale(0.75F, 1);
    }
}

Handle<Node> LeaderboardDialog::newRow(const LeaderboardPlayer& player, int place) const {
    const auto row = create<Node>();
    row->setName(fmt::format("place{}", place));
    const bool isOwn = player.user_id == User::getInstance().user_id;
    // The user's own row gets a backing, at z -1 to stay behind the text.
    if (isOwn) row->add(create<Sprite>(art("Youtuo")), {kView.width / 2, kRowMiddle}, -1);
    row->add(FONTS::create(17, std::to_string(place)), {28, kRowMiddle})->setScale(placeScale(place));

    // The first three places have a portrait, which pushes the name right and takes the same 50
    // from its room. The name thus runs from 108 for 160 or from 58 for 210, and ends by 268
    // either way, short of the icon centred at 282.
    const float indent = place <= kPlacesWithPicture ? kPictureRoom : 0;
    if (indent > 0) row->add(newPortrait(player), {kNameLeft + 18, kRowMiddle});
    row->add(PeopleList::newName(isOwn ? player.name + " (You)" : player.name, 16, kNameRoom - indent),
             {kNameLeft + indent, kRowMiddle});

    // Rows take the icon of the tab on view, so index_ must be set before players are loaded.
    const TabLook& look = kTabs[index_ - 1];
    // Room for a score of eleven digits.
    row->add(create<Sprite>(look.icon), {282, kRowMiddle})->setScale(look.iconScale);
    const auto score = row->add(create<NumberFont>(2, player.score, true), {300, kRowMiddle});
    score->setAnchorPoint(anchor::left);
    return row;
}

}  // namespace valtoria
