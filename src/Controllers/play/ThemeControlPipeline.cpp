// ThemeControl: the result pipeline, which works through a result's keys once the last reel has landed.

#include "engine/effects/GridNode.h"
#include "engine/scene/Director.h"
#include "native/storage/Preferences.h"
#include "src/App.h"
#include "src/Common/Music.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/bonus/BonusBaseControl.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/play/JackpotControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Controllers/play/WinEffect.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/UI/lobby/RateUsDailog.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/Header.h"
#include "src/UI/play/Star.h"
#include "src/UI/play/SuperBigwinDialog.h"
#include "src/UI/store/StoreDialog.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

/// The pause before the next spin is read this late, so that the first win line's animations can raise it.
constexpr Seconds kPauseReadDelay = 0.1s;
/// Between the end of the landing animations and a win effect.
constexpr Seconds kEffectGap = 0.3s;
// Added to the time of the trigger animations before the bonus game opens.
constexpr Seconds kBonusGap = 0.2s;
/// From this many total bets on, a win has the grander sound.
constexpr int kGoodWin = 3;

// Reads a key and removes it in one go. A handler must remove its key before it calls
// handleResult(), or runNextStep() would find the same key again. An absent key gives a default
// value, such as 0 or an empty list.
template <class T>
T take(std::optional<T>& key) {
    return std::exchange(key, std::nullopt).value_or(T{});
}

void showDoubleExpEffect(bool show) {
    if (const auto header = User::getInstance().header) header->showDoubleExpEffect(show);
}

}  // namespace

// Entry and re-entry point of the walk. stopCallback() calls it when the last reel lands, and
// handlers call it again when they are done, often from a dialog's or timer's callback. Without a
// result, or with no key left to handle, the spin ends.
void ThemeControl::handleResult() {
    if (spinning) enableButtons(false);
    theme->stopMusic("n3");
    isProcessing_ = true;
    if (!rets || !runNextStep(*rets)) endSpin();
}

/// The first key that the result holds is handled. Its handler removes it and starts the walk again from the top.
bool ThemeControl::runNextStep(SpinResult& result) {
    // Returns true once a handler was called, which stops the chain of || below, so one call runs
    // at most one handler. An optional key counts as held even if its value is 0.
    const auto when = [&](const auto& key, auto& owner, auto handler) {
        if (!key) return false;
        std::invoke(handler, owner, result);
        return true;
    };
    using Self = ThemeControl;
    // clang-format off
    return when(result.theme_jackpot_coins, *theme, &Theme::theme_jackpot_coins)
        || theme->runHandler(Stage::controller, result)
        || theme->runHandler(Stage::opening, result)
        || theme->runHandler(Stage::beforeWin, result)
        || when(result.setWinCoins, *this, &Self::setWinCoins)
        || when(result.event_list, *this, &Self::handleEvent)
        || when(result.out_of_coins, *this, [](Self& self, SpinResult&) { self.out_of_coins(); })
        || theme->runHandler(Stage::afterWin, result)
        || when(result.diamond_exp, *this, &Self::diamond_exp)
        || when(result.super_stars, *this, &Self::super_stars)
        || when(result.mega_win, *this, &Self::mega_win)
        || when(result.big_win, *this, &Self::big_win)
        || when(result.fiveofakind, *this, &Self::fiveofakind)
        || when(result.jackpot_win, *this, &Self::winJackpot)
        || when(result.double_diamonds, *this, &Self::double_diamonds)
        || when(result.levelup, *this, &Self::saveLevelup)
        || when(result.bonus_game, *this, &Self::bonus_game)
        || when(result.experience, *this, &Self::refreshExp)
        || theme->runHandler(Stage::beforeFreeSpins, result)
        || when(result.free_spins, *this, &Self::free_spins)
        || when(result.theme_jackpot_symbol_count, *theme, &Theme::theme_jackpot_symbol_count)
        || when(result.theme_jackpot_pool, *theme, &Theme::theme_jackpot_pool);
    // clang-format on
}

// Reached when the walk finds nothing more to do. The winning lines are drawn only now, after the
// effects and dialogs of the walk. A result that had a bonus game skips them through
// no_payline_animate.
void ThemeControl::endSpin() {
    isProcessing_ = false;
    spinning = false;
    enableButtons(true);
    finshSpin();
    if (winRet_ && !winRet_->lines.empty() && !rets->no_payline_animate) theme->drawAnimate(winRet_->lines);
    nextSpinAction_ = reelLayer().after(kPauseReadDelay, [this] { setNextSpin(); });
}

// autoSpin and freespin are read when the pause is over, not when it starts, so auto spin switched
// off meanwhile takes effect. Free spins go on without auto spin.
void ThemeControl::setNextSpin() {
    nextSpinAction_ = reelLayer().after(theme->nextSpinInterval, [this] {
        if (autoSpin || freespin > 0) spin();
    });
}

// The flag is set by stop() and cleared first here, so the step runs once. An existing winRet_
// means that the win has been booked and isn't added again.
void ThemeControl::setWinCoins(SpinResult& result) {
    result.setWinCoins = false;
    if (!result.item_list.empty() && !winRet_) {
        winRet_ = getWinLines(result);
        const Coins win = winRet_->coins;
        // The footer gets the run's total from before this win. With 500 in freewin and a win of
        // 200 it is given 200 and 500, and then freewin becomes 700.
        footer->setWinCoins(win, freewin.value_or(0));
        // During a run the win goes to freewin alone. Adding it to the user's coins as well would
        // pay it twice, since payFreeWin() pays the whole sum.
        if (freewin) {
            *freewin = sumOf(*freewin, win);
        } else {
            User::getInstance().addCoins(win);
        }
        // With a total bet of 100, a win of 300 plays "n7" and one of 299 plays "n6". No win, no
        // sound.
        if (win > 0) theme->playMusic(win >= kGoodWin * totalBet() ? "n7" : "n6");
    }
    handleResult();
}

// Lines that come with the result are taken as they are, together with its total_win. Otherwise
// they are worked out here from the board, the played lines and the line bet.
Wins ThemeControl::getWinLines(const SpinResult& result) const {
    if (result.win_lines) return {*result.win_lines, result.total_win};
    Board board = result.item_list;
    // Cells listed in specials.w count as wild whatever symbol lies there. They are set on a copy,
    // so the result's own board stays as it landed.
    for (const auto& [reel, wilds] : specials.w) {
        for (const auto& [row, kind] : wilds) board.set(reel, row, kWild);
    }
    return evaluateLines(board, playedLines(), theme->info().payTable, lineBet());
}

void ThemeControl::handleEvent(SpinResult& result) {
    EventControl::getInstance().handleSpinEvent(*this, take(result.event_list));
    handleResult();
}

// Ends the walk without handleResult(), so endSpin() isn't reached, and the spinning flag and the
// footer's buttons have to be reset here. If the user has no sale to offer, the store opens
// instead.
void ThemeControl::out_of_coins() {
    spinning = false;
    footer->enableBtns(true);
    Handle<OfferDialog> offer = User::getInstance().getSaleDialog(true);
    if (!offer) offer = create<StoreDialog>();
    offer->is_from_out_of_coins = true;
    offer->show();
}

void ThemeControl::diamond_exp(SpinResult& result) {
    // Experience for a single diamond: 3 diamonds at 20 each add 60. With none on the board no
    // experience is added, but the sound still plays and the walk goes on.
    const std::int64_t each = take(result.diamond_exp);
    std::vector<Vec2> places;
    for (const auto [reel, row] : cellsOf(specials.d)) {
        ReelCell& cell = theme->cellAt(reel, row);
        cell.sprite().runAction(act::orbit(0.5s, 0, 360));
        places.push_back(cell.worldPosition());
    }
    if (!places.empty()) User::getInstance().addExp(each * std::ssize(places), true, places);
    kovi::playMusic("main3");
    handleResult();
}

void ThemeControl::super_stars(SpinResult& result) {
    const StarWin win = take(result.super_stars);
    theme->star->setMaxWin(win.total_win);
    User::getInstance().refreshVip(win.vip);
    handleResult();
}

// Drops fiveofakind too, so the smaller effect doesn't follow the larger. big_win is left alone
// and would get its own turn. layoutsShownBy() repeats this choice and has to change with it.
void ThemeControl::mega_win(SpinResult& result) {
    result.mega_win = result.fiveofakind = false;
    tryShowSpecialEffect(kMegaWin);
}

void ThemeControl::big_win(SpinResult& result) {
    result.big_win = result.fiveofakind = false;
    tryShowSpecialEffect(kBigWin);
}

void ThemeControl::fiveofakind(SpinResult& result) {
    result.fiveofakind = false;
    tryShowSpecialEffect(kFiveOfAKind);
}

void ThemeControl::tryShowSpecialEffect(const WinEffect& effect) {
    // Despite its name specialItemDelay_ is a moment on the director's clock, the end of the
    // longest landing animation. If it is 12.0 and now is 11.5, the effect waits 0.8 s. At 11.0
    // the sum is -0.2 and it starts at once.
    const Seconds wait = specialItemDelay_ ? *specialItemDelay_ - director().now() + kEffectGap : 0s;
    if (wait <= 0s) return showSpecialEffect(effect);
    // The effect is captured by value, because the reference may not outlive the wait.
    kovi::later(wait, *this, [this, effect] { showSpecialEffect(effect); });
}

void ThemeControl::showSpecialEffect(const WinEffect& effect) {
    // Exactly one side resumes the walk: either handleResult() is called here, or showRateUs()
    // returned true and its dialog makes the call.
    const auto goOn = [this, mayPrompt = effect.rateUs] {
        if (!mayPrompt || !showRateUs()) handleResult();
    };
    addFinalBurst(*playWinEffect(effect, *theme->shakyNode, bound(*this, goOn)), effect);
    kovi::playMusic(effect.sound);
}

// Returns true only if the dialog was opened, which then takes over the duty of calling
// handleResult().
bool ThemeControl::showRateUs() {
    constexpr std::int64_t kFirstPrompt = 8;
    const std::string promptsKey = "rateus_nextIndex";
    native::Preferences& preferences = app().preferences();
    const std::int64_t count = preferences.getInteger(RateUsDailog::kCounterKey, 1);
    // Wins within a run are neither counted nor prompted for. A stored counter of 0 or less turns
    // the prompt off for good as far as this method goes, since it returns before raising it.
    if (freewin || count <= 0) return false;
    preferences.setInteger(RateUsDailog::kCounterKey, count + 1);

    const std::int64_t prompts = preferences.getInteger(promptsKey, 0);
    if ((count - kFirstPrompt) % 10 != 0 || count != kFirstPrompt + 50 * prompts + prompts * prompts) return false;
    preferences.setInteger(promptsKey, prompts + 1);
    create<RateUsDailog>(bound(*this, [this] { handleResult(); }))->show();
    return true;
}

// The coins are added in the dialog's callback, not when the dialog opens, and the walk waits for
// that callback too. Auto spin is ended first.
void ThemeControl::winJackpot(SpinResult& result) {
    const Coins coins = take(result.jackpot_win);
    outAuto();
    kovi::playMusic("jackpot0");
    JackpotControl::getInstance().resetCoins(theme->themeid);
    const auto pay = [this, coins] {
        User::getInstance().addCoins(coins);
        handleResult();
    };
    create<SuperBigwinDialog>(coins, WinType::jackpot, bound(*this, pay))->show();
    theme->cleanJackpotStatus();
}

// The key holds a number of seconds. Experience and the header's effect are given only if
// setTime() returns true. onEnd takes the effect down again.
void ThemeControl::double_diamonds(SpinResult& result) {
    const auto onEnd = [this] {
        end_double_diamonds_ = true;
        showDoubleExpEffect(false);
    };
    if (doubleDiamonds_.setTime(std::chrono::seconds(take(result.double_diamonds)), onEnd)) {
        User::getInstance().addExp(totalBet());
        showDoubleExpEffect(true);
    }
    handleResult();
}

// Only queues the records. showLevelup() presents them after the spin or, within a run, after
// payFreeWin(), so level-ups gather while free spins last.
void ThemeControl::saveLevelup(SpinResult& result) {
    for (const LevelUpRecord& record : take(result.levelup)) levelup_.push_back(record);
    handleResult();
}

void ThemeControl::bonus_game(SpinResult& result) {
    const Seconds wait = animateTriggers(kBonus) + kBonusGap;
    // Keeps endSpin() from drawing the winning lines once the bonus game is over.
    result.no_payline_animate = true;
    outAuto();
    // The record is taken out of the result while the lambda is built, so the key is already gone
    // during the wait.
    kovi::later(wait, *this, [this, record = take(result.bonus_game)] {
        startBonusGame(record, [this](Coins win) { finishBonusGame(win); });
    });
}

// Calls done with 0 at once and returns null if the theme has no bonus UI, so the pipeline never
// waits for a game that can't open. Otherwise bonus_ owns the new control.
Handle<BonusBaseControl> ThemeControl::startBonusGame(BonusGameRecord record, std::function<void(Coins)> done) {
    if (!theme->info().bonusUI) {
        log::i("no pick game in theme", theme->themeid);
        done(0);
        return nullptr;
    }
    // The previous control is kept to the end of the frame instead of being destroyed on the spot,
    // as the call may come from its own code.
    keepUntilFrameEnd(std::exchange(bonus_, construct<BonusBaseControl>(*this, std::move(record), std::move(done))));
    bonus_->showStartDialog();
    return bonus_.get();
}

// Within a run the bonus win joins freewin and is paid with it at the end. Outside a run this only
// moves the walk on.
void ThemeControl::finishBonusGame(Coins win) {
    if (freewin) {
        footer->setWinCoins(win, *freewin);
        *freewin = sumOf(*freewin, win);
    }
    handleResult();
}

// Brings back the music of the run, if one is still on.
void ThemeControl::onFinishBonusGameDialog() {
    if (freewin) theme->playMusic("s0");
}

// Brings the local experience to the value in the result by adding the difference: 1200 against a
// local 1150 adds 50, and a lower value takes some off. It comes after diamond_exp and
// double_diamonds in the walk, so what they added locally isn't counted twice.
void ThemeControl::refreshExp(SpinResult& result) {
    User& user = User::getInstance();
    const std::int64_t remote = take(result.experience);
    if (remote != user.exp) {
        log::d("remote exp is ", remote, " and local exp is ", user.exp, ", diff is ", remote - user.exp);
        user.addExp(remote - user.exp);
    }
    handleResult();
}

}  // namespace valtoria
