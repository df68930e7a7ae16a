/*
 * Takes a machine from its entry request to the moment its reels start to turn. ctor registers the
 * commands and sendInitCmd asks for entry; onEntryReply takes over the reply's state while the
 * loading view can still cover the machine, and onEnterTheme then resumes an open pick game or
 * free spins or switches the buttons on. From there spin takes the stake, clears the last result,
 * requests a new one and starts the reels. The members spinning and freewin tell these steps when
 * a spin or a run of free spins must not be disturbed.
 */
#include "src/Controllers/play/ThemeControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "src/Commands.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/bonus/BonusResume.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/friends/GiftControl.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Controllers/play/JackpotControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/lobby/Instruction.h"
#include "src/UI/login/LoadingView.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/JackpotBetDialog.h"
#include "src/UI/play/SpinLayer.h"
#include "src/UI/play/Star.h"

namespace valtoria {
namespace {

constexpr Seconds kAutoSpinHold = 0.6s;
constexpr Seconds kReelStartGap = 0.1s;
/// The welcome sound begins this long before the loading view is gone.
constexpr Seconds kWelcomeLead = 0.9s;
/// Keeps every product of a bet within Coins.
constexpr Coins kHighestLineBet = 10'000'000'000;

}  // namespace

// An ordinary method and not a constructor, so the calls to initBet and getCmds reach a subclass's
// overrides. The theme and payline come first because choosing the bet reads both.
void ThemeControl::ctor(Theme& machine) {
    theme = &machine;
    payline = static_cast<int>(machine.lines.size());
    initBet();
    for (const std::string_view command : getCmds()) registerCmd(command);
    kovi::qelt().registerDelegate(*this, [this](MessageType type) {
        if (type == MessageType::socket_open) onNewConnection();
    });
    EventControl::getInstance().onEnterTheme(this);
}

void ThemeControl::onExit() {
    theme->settleOnLeave();
    theme->unloadRes();
    EventControl::getInstance().onExitTheme();
}

void ThemeControl::setFooter(Footer& bar) {
    footer = &bar;
    // The bet was chosen in ctor, before there was a footer to show it. The buttons stay off until
    // the entry is through.
    if (bet) bar.setBetInfo(lineBet(), payline);
    bar.enableBtns(false);
}

Node& ThemeControl::reelLayer() const {
    return *theme->spinLayer;
}

// Commands and entry

std::vector<std::string_view> ThemeControl::getCmds() const {
    return {SPIN, ENTER_THEME, BATCH_SPIN, BATCH_SPIN_ONCE, COLLECT_GIFT_FREESPIN};
}

bool ThemeControl::isEntryCommand(std::string_view command) const {
    return command == ENTER_THEME || command == COLLECT_GIFT_FREESPIN;
}

void ThemeControl::registerCmd(std::string_view command) {
    kovi::qelt().registerCmd(command, *this, [this, command](const Field& data) { receive(command, data); });
}

void ThemeControl::sendInitCmd() {
    const auto gift = GiftControl::getInstance().getCurrentFreeSpinGiftId();
    // The flag is cleared even when there is no gift, so it cannot turn a later entry into a
    // gift's.
    if (std::exchange(LobbyThemeControl::getInstance().from_gift_to_theme, false) && gift) {
        kovi::qelt().send(COLLECT_GIFT_FREESPIN, {{"giftid", *gift}, {"theme_id", theme->themeid}});
    } else {
        kovi::qelt().send(ENTER_THEME, {{"theme_id", theme->themeid}});
    }
}

void ThemeControl::receive(std::string_view command, const Field& data) {
    // The first entry passes, since hasEntered_ is set only in onEntryReply. A reply to an entry
    // command that is not itself an entry also goes to oncmd, at any time.
    if (hasEntered_ && isEntryCommand(command) && data.as<EnterThemeReply>().isEntry) {
        onReentry(command, data);
    } else {
        oncmd(command, data);
    }
}

void ThemeControl::oncmd(std::string_view command, const Field& data) {
    if (command == BATCH_SPIN) {
        onBatchReply(data);
    } else if (isEntryCommand(command)) {
        onEntryReply(data.as<EnterThemeReply>());
    } else if (command == SPIN && spinning) {
        stop(readSpinResult(data, theme->ownKeys()));
    }
}

void ThemeControl::onEntryReply(const EnterThemeReply& reply) {
    // Dropped whole during a spin or a run of free spins, so it cannot change the balance or the
    // run in the middle.
    if (spinning || freewin) return;
    if (reply.isEntry) {
        hasEntered_ = true;
        if (reply.super_stars) theme->star->setData(*reply.super_stars);
        if (reply.coins) User::getInstance().setCoins(*reply.coins);
    }
    if (reply.gift_freespin) gift_freespin_ = reply.gift_freespin;
    if (reply.jackpot_bet) {
        jackpot_bet_ = reply.jackpot_bet->qualifying();
        theme->showJackpot(*jackpot_bet_);
        theme->setJackpotVisible(false);
    }
    if (reply.jackpot_total_coins) JackpotControl::getInstance().setCoins(theme->themeid, *reply.jackpot_total_coins);
    if (reply.free_spins) resumeFreeSpins(reply);
    theme->loadMusic("n3");
    theme->loadMusic("n4");

    const Seconds wait = hideLoadingView();
    theme->onEnterTheme(reply);
    // A theme that takes over skips everything below, including the step that would switch the
    // buttons on.
    if (theme->takeOverEntry(reply)) return;
    // Built early only when onEnterTheme will show it directly; a pick game or free spins go first
    // and leave it out.
    if (reply.jackpot_bet && !reply.bonus_game_id && !reply.free_spins) {
        jackpotBets_ = construct<JackpotBetDialog>(*this, *reply.jackpot_bet);
    }
    // The meter is built behind the loading view, and its pictures, the dialog's and the jackpot tip's are readied
    // while the view still covers the machine.
    if (reply.meter) theme->initCollectJackpot(*reply.meter);
    if (reply.jackpot_bet || theme->collectJackpot) warmUp(std::vector<std::string>{});
    // The reply is captured by value, because the step can run long after this call has returned.
    afterEntry(wait, *this, [this, reply] { onEnterTheme(reply); });
    if (!reply.free_spins) {
        theme->loadMusic("n1");
        // With 3 seconds to wait, the sound starts after 2.1. With 0.5 it starts without delay, as
        // the time is not allowed below zero.
        afterEntry(std::max(wait - kWelcomeLead, Seconds{}), *this, [this] { theme->playMusic("n1"); });
    }
}

void ThemeControl::resumeFreeSpins(const EnterThemeReply& reply) {
    if (isRestorePending_) restoreBoard();
    if (reply.theme_troy_scatter_count) theme_troy_scatter_count = reply.theme_troy_scatter_count;
    if (reply.lines) changePayline(reply.lines);
    // A given index or line count gets past the checks that hold back the player's own buttons, so
    // the run's bet can be set here.
    if (reply.bet) changeBet(getBetIndex(reply.bet));
    freespin = reply.free_spins.value_or(0);
    // Zero is not the same as empty: from here on the run counts as present, which locks the bet
    // buttons.
    freewin = 0;
    keepUntilFrameEnd(std::exchange(rets, std::make_shared<SpinResult>()));
    theme->loadMusic("s0");
}

Handle<LoadingView> ThemeControl::loadingView() const {
    return theme->parent()->find<LoadingView>("loading");
}

Seconds ThemeControl::hideLoadingView() {
    const auto view = loadingView();
    // Without a loading view there is nothing to wait for, and the entry steps are scheduled with
    // no delay.
    if (!view) return 0s;
    const Seconds left = view->getEndTime();
    view->hideOnTime(left);
    return left;
}

void ThemeControl::afterEntry(Seconds delay, const Tracked& owner, Callback step) {
    if (const auto view = loadingView()) return view->afterOnEntryClock(delay, owner, std::move(step));
    kovi::later(delay, owner, std::move(step));
}

void ThemeControl::onEnterTheme(const EnterThemeReply& reply) {
    // Shown from now on, its pictures go once it is closed.
    auto jackpotBets = std::exchange(jackpotBets_, nullptr);
    // The reels spin through symbols that the board at entry may not show.
    warmUp(std::vector<std::string>{});
    if (reply.meter) {
        if (!theme->meter) theme->initCollectJackpot(*reply.meter);
        theme->rollUpCollectPool();
    }
    // A pick game goes before free spins when both are open. Its callback in open_old_bonus_game
    // then starts the spins that are left.
    if (reply.bonus_game_id) {
        // Chooses the same bet once more for the side effects: the bet is shown again and cached
        // results are dropped.
        if (bet) changeBet(bet);
        open_old_bonus_game(*reply.bonus_game_id, reply.bonus_game_coins);
    } else if (reply.free_spins) {
        spin();
    } else {
        if (reply.jackpot_bet) {
            auto dialog = std::move(jackpotBets);
            if (!dialog) dialog = construct<JackpotBetDialog>(*this, *reply.jackpot_bet);
            dialog->show();
        }
        enableButtons(true);
    }
    if (User::getInstance().exp == 0 && Instruction::canShow() && !Instruction::instance()) {
        create<Instruction>(Instruction::kAtSpinButton)->show();
    }
}

void ThemeControl::open_old_bonus_game(std::int64_t id, std::optional<Coins> coins) {
    const auto resume =
        construct<BonusResume>(*this, id, coins, [this](Coins) { freespin > 0 ? spin() : enableButtons(true); });
    keepUntilFrameEnd(std::exchange(bonus_, resume));
    resume->showResumeDialog();
}

// Bets

std::span<const PayLine> ThemeControl::playedLines() const {
    // Needs payline to be no more than the machine's number of lines, as ctor and changePayline
    // set it.
    return theme->lines.first(payline);
}

int ThemeControl::getBetIndex(std::optional<Coins> wanted) const {
    // With bets of 100, 200 and 500, a wish for 200 gives 2, while 300 or no wish gives 1. An
    // empty wish turns into 0, which offerBets keeps out of the list.
    const auto found = std::ranges::find(unlockBets, wanted.value_or(0));
    return found == unlockBets.end() ? 1 : static_cast<int>(found - unlockBets.begin()) + 1;
}

void ThemeControl::initBet() {
    updateUnlockBets();
}

void ThemeControl::updateUnlockBets() {
    const User& user = User::getInstance();
    std::vector<Coins> bets = user.unlockBets;
    if (const auto entry = LobbyThemeControl::getInstance().getThemeData(theme->themeid); entry && entry->high_limit) {
        // The limit is a lowest bet: 1000 leaves 1000 and 2000 out of 500, 1000 and 2000. If
        // nothing is left, the limit itself is offered, so the machine stays playable.
        std::erase_if(bets, [&](Coins offered) { return offered < *entry->high_limit; });
        if (bets.empty()) bets = {*entry->high_limit};
    }
    offerBets(std::move(bets), bet ? lineBet() : user.default_bet);
}

void ThemeControl::offerBets(std::vector<Coins> bets, std::optional<Coins> wanted) {
    // Read before the list is replaced. The amounts are compared below and not the places, as the
    // same place may stand for another bet in the new list, and results cached for the old amount
    // must not be played.
    const Coins before = lineBet();
    std::erase_if(bets, [](Coins offered) { return offered <= 0 || offered > kHighestLineBet; });
    unlockBets = std::move(bets);
    bet = unlockBets.empty() ? std::nullopt : std::optional(getBetIndex(wanted));
    if (lineBet() != before) cleanCacheSpins();
    showBet();
}

void ThemeControl::changeBet(std::optional<int> index) {
    if (!bet || (!index && (spinning || freewin))) return;
    // The player's step starts from the bet's place in the refreshed list, which may differ from
    // the old one.
    if (!index) updateUnlockBets();
    const int chosen = index.value_or(*bet + 1);
    // Past the last bet it starts again: with three bets, 3 steps to 4 and so to 1.
    bet = chosen > std::ssize(unlockBets) ? 1 : chosen;
    if (jackpot_bet_) theme->showJackpotTip(lineBet() >= *jackpot_bet_);
    showBet();
    cleanCacheSpins();
}

void ThemeControl::changePayline(std::optional<int> count) {
    const int maxLine = static_cast<int>(theme->lines.size());
    if (count) {
        payline = std::clamp(*count, 1, maxLine);
    } else {
        if (spinning || freewin) return;
        // Steps from 1 to maxLine and round again: with 20 lines, 5 gives 6 and 20 gives 1.
        payline = payline % maxLine + 1;
        theme->drawLine(payline);
    }
    showBet();
    cleanCacheSpins();
}

void ThemeControl::showBet() {
    if (!bet) return;
    if (footer) footer->setBetInfo(lineBet(), payline);
    theme->updateDiamondExp(payline, lineBet(), User::getInstance().level);
}

// The spin button

void ThemeControl::enableButtons(bool on) {
    footer->enableBtns(on, freewin.has_value(), autoSpin);
    // A finger may still be holding the button as it goes dead; without this, auto spin would
    // begin at the end of the hold.
    if (!footer->isSpinEnabled()) reelLayer().stopAction(autoSpinAction_);
}

void ThemeControl::enableAuto(bool on) {
    autoSpin = on;
    // There may be no footer yet, unlike in enableButtons, which needs one.
    if (footer) footer->enableAuto(on);
    if (on) spin();
}

void ThemeControl::outAuto() {
    enableAuto(false);
    enableButtons(false);
}

void ThemeControl::touchSpinBtn(TouchPhase phase) {
    if (phase == TouchPhase::began) {
        // A press during auto spin ends it. Otherwise the press starts the 0.6 second hold that
        // turns auto spin on, and a release before that cancels it.
        reelLayer().stopAction(autoSpinAction_);
        if (autoSpin) {
            enableAuto(false);
        } else {
            autoSpinAction_ = reelLayer().after(kAutoSpinHold, [this] { enableAuto(true); });
        }
        if (const auto pointer = Instruction::instance()) pointer->hide();
    } else if (phase == TouchPhase::ended) {
        reelLayer().stopAction(autoSpinAction_);
        // When the hold has already begun auto spin, the release must not also stop its first
        // spin. Otherwise a release starts a spin at rest, and asks a running one to stop early.
        if (autoSpin || !footer->isSpinEnabled()) return;
        if (!spinning) return spin();
        enableButtons(false);
        if (isProcessing_) return;
        setCacheRet();
        fastStop();
    }
}

// Starting a spin

void ThemeControl::spin() {
    if (spinning || isCollecting_ || !bet) return;
    if (isRestorePending_) restoreBoard();
    // The stake comes before the cleaning, so a player who cannot pay keeps the last result on the
    // screen.
    if (!takeStake()) return out_of_coins();

    cleanStatus();
    theme->playMusic("n2");
    theme->onSpinStart();
    requestSpin();
    startReels();
}

bool ThemeControl::takeStake() {
    User& user = User::getInstance();
    const bool isFree = freespin > 0;
    // At 100 a line on 20 lines, a paid spin costs 2000 coins and earns 2000 experience, or 4000
    // under double experience. A free spin costs nothing and earns the same. Both figures are kept
    // in case the stake has to be given back.
    stake_ = {isFree ? 0 : totalBet(), totalBet() * (doubleDiamonds_.isEnable() ? 2 : 1)};
    if (isFree) {
        --freespin;
        // When the balance does not cover the stake, the spin ends here and no experience is
        // added.
        enterFreeSpin();
    } else if (!user.addCoins(-stake_.coins)) {
        return false;
    }
    user.addExp(stake_.experience, true);
    return true;
}

void ThemeControl::cleanStatus() {
    // A next spin that is still scheduled would otherwise start on top of this one.
    reelLayer().stopAction(nextSpinAction_);
    stopCalls_.clear();
    // The old result is handed on and not destroyed here, since a caller may still be reading it.
    // From now until a new one is accepted, rets is null.
    keepUntilFrameEnd(std::exchange(rets, nullptr));
    specials = {};
    winRet_.reset();
    specialItemDelay_.reset();
    noSoundIndex_ = 0;
    theme->clearAnimate();
    // During a run of free spins the footer keeps its win figure; only an ordinary spin clears it.
    if (!freewin) footer->setWinCoins();
    spinning = true;
    isFastStopped = false;
    enableButtons(false);
    theme->cleanStatus(false);
}

void ThemeControl::startReels() {
    for (int number = 1; number <= theme->col; ++number) {
        SpinCol& reel = theme->reel(number);
        // The reels start from left to right by number, a tenth of a second apart: reel 1 at once,
        // reel 3 after 0.2 seconds. Each reports its own landing to stopCallback.
        reel.after(kReelStartGap * (number - 1), [this, &reel, number] {
            reel.spin(Theme::kStepTime, freewin.has_value(), [this, number] { stopCallback(number); });
        });
    }
}

}  // namespace valtoria
