/*
 * Runs the free-bonus cycle between the server's states. A state replaces the stored figures and
 * starts a countdown; when that ends, the control moves on by itself, without asking the server.
 * Both paths meet in handleBonus, which starts the early bird and waits for flying coins, and then
 * in loadUI, which picks what the bar shows and starts at most one ticker. The figures are kept
 * without a bar, so a new one can be brought up to date by loadUI. The countdown runs on wall
 * time, the early bird on the frame clock.
 */
#include "src/Controllers/lobby/LobbyFooterControl.h"

#include <algorithm>

#include "src/App.h"
#include "src/Commands.h"
#include "src/Common/Config.h"
#include "src/Common/Music.h"
#include "src/Common/TimeText.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/friends/GiftControl.h"
#include "src/Controllers/friends/LeaderboardControl.h"
#include "src/Controllers/store/ADSControl.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/lobby/LobbyFooter.h"
#include "src/UI/store/StoreDialog.h"
#include "src/UI/tournament/TourLobbyScene.h"
#include "src/config/EarlyBird.h"

namespace valtoria {
namespace {

constexpr int kBonusesPerCycle = 5;
/// For every step that the early bird loses.
constexpr int kEarlyBirdTicks = 3;
/// The time for which the spinning ones digit shows each figure.
constexpr Seconds kOnesSpin = 0.04s;

int litBars(int bonusCount) {
    // The second modulo keeps the result within 0 to 4 even for a count below 1: 1 gives 0, 5
    // gives 4, 6 gives 0 again, and 0 gives 4.
    return ((bonusCount - 1) % kBonusesPerCycle + kBonusesPerCycle) % kBonusesPerCycle;
}

}  // namespace

LobbyFooterControl& LobbyFooterControl::getInstance() {
    return app().instance<LobbyFooterControl>();
}

LobbyFooterControl::LobbyFooterControl() {
    Socket& socket = kovi::qelt();
    socket.registerCmd<FreeBonusState>(COLLECT_SPECIAL_BONUS, *this,
                                       [this](const FreeBonusState& state) { onFreeBonusState(state); });
    // A server may answer these, but the client has credited all there is by then.
    for (const auto command : {COLLECT_EXTRA_MEGA_BONUS, COLLECT_DAILY_BONUS, EXTRA_MEGA_BONUS}) {
        socket.registerCmd(command, *this, [](const Field&) {});
    }
}

void LobbyFooterControl::onFreeBonusState(const FreeBonusState& state) {
    // A state replaces the former one whole: a figure that it leaves out is cleared, not kept.
    specialBonus = state.special_base_bonus;
    specialBonusIndex_ = litBars(state.special_bonus_count.value_or(1));
    megaBonusMultiple_ = state.special_mega_multiple;
    dailyBonusData = state.daily;

    const bool toMega = state.special_mega_bonus_next_time.has_value();
    // The wait is relative and becomes a fixed end: 600 s at wall time 1000 ends at 1600. A mega
    // time wins over a regular one.
    const auto wait = toMega ? state.special_mega_bonus_next_time : state.special_bonus_next_time;
    countdown_.reset();
    if (wait) countdown_ = {.end = director().wallTime() + *wait, .toMega = toMega};

    // A missing offset counts as the full duration, which means no early bird. Otherwise the whole
    // bonus falls over the time that is left.
    const auto offset = state.early_bird_bonus_offset.value_or(EARLY_BIRD_DURATION);
    earlyBird_.reset();
    if (state.special_early_bird_bonus && offset < EARLY_BIRD_DURATION) {
        earlyBird_ = {.bonus = *state.special_early_bird_bonus, .window = EARLY_BIRD_DURATION - offset};
    }

    handleBonus();
    if (state.coins) User::getInstance().checkCoins(*state.coins);
}

void LobbyFooterControl::handleBonus(Seconds overdue) {
    if (!countdown_ && specialBonus && earlyBird_) {
        // Moved back by the time that passed unseen: with a window of 60 s, a bonus ready for 30 s
        // has already lost half its extra.
        earlyBird_->startTime = director().now() - overdue;
        if (getCurrentEarlyBirdBonus() < kEarlyBirdStep) earlyBird_.reset();
    }
    if (!ui) return;
    stopTickers();
    // The exchange clears the hold, so it delays one change only. With no hold the difference is
    // not above 0 and the bar changes at once.
    const Seconds held = std::exchange(refreshBonusTimeDelay_, {}) - director().now();
    held > 0s ? kovi::later(held, this, &LobbyFooterControl::loadUI) : loadUI();
}

void LobbyFooterControl::setUI(LobbyFooter& bar) {
    ui = &bar;
}

void LobbyFooterControl::onUIRemoved() {
    // Must come before `ui` is emptied, because the tickers are stopped through the bar.
    stopTickers();
    ui = {};
}

void LobbyFooterControl::stopTickers() {
    earlierEarlyBirdBonus_.reset();
    if (!ui) return;
    ui->stopAction(waitingTimer_);
    ui->stopAction(earlyBirdTimer_);
}

void LobbyFooterControl::loadUI() {
    if (!ui) return;
    // loadUI can run again on the same bar; without this an old ticker would run on beside the new
    // one.
    stopTickers();
    // The order decides: a countdown hides a mega bonus, and a mega bonus hides the regular one.
    if (countdown_) {
        ui->setBonusStatus(countdown_->toMega ? BonusStatus::megaWaiting : BonusStatus::waiting, specialBonusIndex_);
        waitingTimer_ = ui->every(1s, [this] { refreshWaitingTime(); });
        // This may find the countdown over and come back into loadUI, which stops `waitingTimer_`,
        // so the id has to be stored first.
        refreshWaitingTime();
    } else if (megaBonusMultiple_) {
        ui->setBonusStatus(BonusStatus::megaReady);
    } else if (specialBonus) {
        showRegularBonus();
    }
    handleVideo();
    showGiftNumber();
}

void LobbyFooterControl::refreshWaitingTime() {
    const auto left = getSpecialBonusNextTime();
    if (left > 0s) return ui->setBonusTime(kovi::parseTime(left));
    // Cleared first, since handleBonus starts the early bird only without a countdown. A `left` of
    // -20 s is passed on as 20 s overdue.
    countdown_.reset();
    handleBonus(-left);
}

std::chrono::seconds LobbyFooterControl::getSpecialBonusNextTime() const {
    return countdown_ ? countdown_->end - director().wallTime() : 0s;
}

void LobbyFooterControl::showRegularBonus() {
    ui->setBonusStatus(BonusStatus::ready);
    if (!earlyBird_ || getCurrentEarlyBirdBonus() < kEarlyBirdStep) return ui->setCoins(specialBonus.value_or(0));

    // The time in which the bonus loses one step: 100 steps over 300 s take 3 s each, so the
    // ticker runs every second. The check above also keeps a bonus of 0 out of the division.
    const Seconds perStep = earlyBird_->window * kEarlyBirdStep / earlyBird_->bonus;
    const Seconds interval = std::max(perStep / kEarlyBirdTicks, 1_frames);
    earlyBirdTimer_ = ui->every(interval, [this, interval] { refreshEarlyBirdBonus(interval); });
    refreshEarlyBirdBonus(interval);
}

Coins LobbyFooterControl::getCurrentEarlyBirdBonus() const {
    if (!earlyBird_ || !earlyBird_->startTime) return 0;
    // Falls evenly from 1 to 0: a quarter into the window, a bonus of 2000 stands at 1500 before
    // rounding. Past the window the result is 0.
    const double share = 1 - (director().now() - *earlyBird_->startTime) / earlyBird_->window;
    if (share <= 0 || earlyBird_->bonus <= 0) return 0;
    return roundEarlyBird(static_cast<Coins>(static_cast<double>(earlyBird_->bonus) * share));
}

void LobbyFooterControl::refreshEarlyBirdBonus(Seconds interval) {
    const Coins value = getCurrentEarlyBirdBonus();
    // Less than one step counts as used up, and the bar goes back to the base amount.
    if (value < kEarlyBirdStep) {
        stopTickers();
        earlyBird_.reset();
        ui->stopRoll();
        return ui->setCoins(specialBonus.value_or(0));
    }
    // No earlier value means a fresh start, which sets the full figure. A fall of exactly one step
    // rolls, a larger jump is set directly, and an unchanged value leaves the bar alone.
    const auto shown = std::exchange(earlierEarlyBirdBonus_, value);
    if (!shown) {
        ui->setCoins(sumOf(specialBonus.value_or(0), value), kOnesSpin);
    } else if (*shown - value == kEarlyBirdStep) {
        ui->rollCoins(interval);
    } else if (*shown != value) {
        ui->setCoins(sumOf(specialBonus.value_or(0), value));
    }
}

void LobbyFooterControl::setSpecialBaseBonus(std::optional<Coins> amount) {
    if (amount) specialBonus = amount;
}

void LobbyFooterControl::handleVideo() {
    if (!ui) return;
    const bool offered = countdown_ && ADSControl::getInstance().isVideoReady();
    offered ? ui->showVideo() : ui->hideVideo();
}

void LobbyFooterControl::showGiftNumber(std::optional<int> count) {
    if (count) giftCount_ = count;
    if (ui && giftCount_) ui->showGiftNumber(*giftCount_);
}

void LobbyFooterControl::tournament() {
    // The reduced edition gets the store instead, and returns before the music is stopped.
    if (app().config().isReducedEdition()) return create<StoreDialog>()->show();
    kovi::stopMusic("game0");
    create<TourLobbyScene>()->run();
}

void LobbyFooterControl::leaderboard() {
    LeaderboardControl::getInstance().show();
}

void LobbyFooterControl::gift() {
    GiftControl::getInstance().show();
}

}  // namespace valtoria
