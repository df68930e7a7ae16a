/*
 * Draws one running tournament as a lobby row with a live time bar. ctor() builds the nodes once
 * and setData() fills them, so a row can take another entry later. setData() keeps a copy of the
 * entry, from which the one-second timer, the logo and the level badge read afterwards.
 */
#include "src/UI/tournament/TourLobbyCellView.h"

#include <cmath>

#include <fmt/format.h>

#include "src/Common/Fonts.h"
#include "src/Common/NodeTools.h"
#include "src/Common/TimeText.h"
#include "src/Model/User.h"
#include "src/UI/lobby/NeedLevelBadge.h"
#include "src/UI/tournament/TourArt.h"
#include "src/UI/tournament/TourTableView.h"

namespace valtoria {
namespace {

constexpr float kMiddle = TourTableView::kRowSize.height / 2;
constexpr Vec2 kLogoPlace{52, kMiddle};
constexpr Vec2 kLockPlace{84, 20};
constexpr Vec2 kBadgeCorner{100, 22};
constexpr Vec2 kTimePlace{650, kMiddle};
constexpr float kBarWidth = 153;
constexpr float kSpinnerScale = 0.55F;
constexpr Color kGreyedOut{150, 150, 150};

}  // namespace

void TourLobbyCellView::ctor() {
    setSize(TourTableView::kRowSize);
    face_ = add(create<Node>());
    background_ = KoviNode::addSprite(*face_, tourArt("cell.png"));
    bet_ = addLabel("bet", 2, 165, 112);
    players_ = addLabel("players", 2, 302, 56);
    pool_ = addLabel("pool", 10, 464, 140);
    timeBar_ = face_->add(create<ProgressBar>(tourArt("jindutiao.png")), kTimePlace);
    timeBar_->setName("timeBar");
    time_ = addLabel("time", 1, kTimePlace.x, kBarWidth);

    // Logo and lock stay outside face_: the logo is tinted by itself because a download greys it
    // too, and the lock keeps its colours.
    logoHolder_ = add(create<Node>(), kLogoPlace);
    lock_ = add(create<Sprite>("lobby/main/lock.png"), kLockPlace);
    lock_->setName("lock");
}

Handle<Label> TourLobbyCellView::addLabel(const char* name, int font, float x, float width) {
    const auto label = face_->add(FONTS::create(font), {x, kMiddle});
    label->setName(name);
    label->setFitWidth(width);
    return label;
}

void TourLobbyCellView::setData(const TournamentEntry& entry, bool downloading) {
    entry_ = entry;
    setName(fmt::format("tournament{}", entry.tournament_id));
    bet_->setString(fmt::format("{}X{}", entry.max_lines, entry.bet));
    players_->setString(std::to_string(entry.tournament_user_count));
    pool_->setString(COIN_PARSER(entry.tournament_coins_pool));

    // The timer lives on the time label. The old one is removed first, or a refilled row would
    // tick twice. updateTime() runs after the new one is set, so that it can stop it at once if
    // the time is already below zero.
    time_->stopAllActions();
    time_->every(1s, [this] { updateTime(); });
    updateTime();

    const bool locked = entry.need_level > User::getInstance().level;
    showLogo(downloading, locked);
    face_->setColor(locked ? kGreyedOut : kWhite);
    lock_->setVisible(locked);
    // A badge from an earlier showNeedLevel() must not stay on a row with new data.
    removeNeedLevelBadge(*this);
}

void TourLobbyCellView::showLogo(bool downloading, bool locked) {
    logoHolder_->removeAllChildren();
    // The grey goes on the logo alone, so the spinner above it stays bright.
    logoHolder_->add(createTourLogo(entry_.theme_id))->setColor(downloading || locked ? kGreyedOut : kWhite);
    if (!downloading) return;
    const auto spinner = logoHolder_->add(create<Sprite>("lobby/main/loading.png"));
    spinner->setName("download");
    spinner->setScale(kSpinnerScale);
    spinner->runAction(act::forever(act::rotateBy(1s, 360)));
}

void TourLobbyCellView::updateTime() {
    const auto left = entry_.tournament_time_left.now();
    time_->setString(kovi::parseTime(left));
    // Rounds the bar up to whole units of its 153 width: at 50 percent, 76.5 becomes 77, which is
    // set as about 50.3 percent. The smallest rest of time still shows one unit.
    const float width = std::ceil(kBarWidth * percentLeft(left, entry_.tournament_time) / 100);
    timeBar_->setPercent(100 * width / kBarWidth);
    if (left < 0s) time_->stopAllActions();
}

void TourLobbyCellView::setPressed(bool pressed) {
    background_->setPicture(tourArt(pressed ? "cell_press.png" : "cell.png"));
}

void TourLobbyCellView::showNeedLevel() {
    showNeedLevelBadge(*this, entry_.need_level, kBadgeCorner);
}

}  // namespace valtoria
