// ThemeControl: stopping the reels on a result, with anticipation and the landing shows.

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "src/Controllers/bonus/BonusBaseControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Controllers/play/WinEffect.h"
#include "src/Model/Theme.h"
#include "src/UI/play/CollectJackpot.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "src/UI/play/JackpotBetDialog.h"
#include "src/UI/play/SpinLayer.h"
#include "src/UI/play/Star.h"
#include "src/UI/play/SuperBigwinDialog.h"

namespace valtoria {
namespace {

// How long an anticipated reel goes on spinning before it is stopped.
constexpr Seconds kAnticipation = 1s;
constexpr Seconds kTriggerSoundDelay = 0.2s;
/// Scatters or bonus symbols that a feature needs.
constexpr int kSymbolsToWin = 3;

}  // namespace

// Returns a reference, so an empty static board stands in when there is no result. The reference
// to a real one is good only as long as rets holds it.
const Board& ThemeControl::getRetMatrix() const {
    static const Board kNoBoard;
    return rets ? rets->item_list : kNoBoard;
}

// Reels count from 1, the queues from 0. An empty queue is refilled from the theme's frames, which
// must hold at least one symbol for the loop to end.
Symbol ThemeControl::getNextSprite(int reel) {
    std::deque<Symbol>& queue = caches.at(reel - 1);
    while (queue.empty()) std::ranges::copy(theme->getFrames(reel), std::back_inserter(queue));
    const Symbol key = queue.front();
    queue.pop_front();
    return key;
}

// Accepts one result per spin; while one is held, another is turned down with false. rets is set
// first because the later steps read it. warmUp() comes after scheduleStops(), since the files to
// prepare depend on speedup_.
bool ThemeControl::stop(SpinResult result) {
    if (rets) return false;
    rets = std::make_shared<SpinResult>(std::move(result));
    rets->setWinCoins = true;
    theme->onSpinStop(*rets);
    genSpecials();
    scheduleStops();
    warmUp(*rets);
    return true;
}

// Foretells from the result which files the coming shows need, so they can be loaded while the
// reels are still stopping. Its conditions mirror those of the handlers in runNextStep() and have
// to be kept in step with them.
std::vector<std::string> ThemeControl::layoutsShownBy(const SpinResult& result) const {
    std::vector<std::string> layouts = theme->layoutsShownBy(result);
    const auto add = [&layouts](std::string_view layout) { layouts.emplace_back(layout); };
    if (speedup_) add(Theme::kFastSpeedLayout);
    if (result.total_win > 0) add(theme->lineFramePicture());
    // A set freewin means that the award is a retrigger, which free_spins() announces with the
    // plain dialog. A first award uses the theme's own start dialog.
    if (result.free_spins && freewin) add(FreeSpinDialog::kLayout);
    if (result.free_spins && !freewin) {
        add(theme->freeSpinStartLayout());
        add(theme->floorPicture(true));
    }
    // The run's summary follows its last spin.
    if (freewin && freespin == 0 && !result.free_spins) add(FreeSpinDialog::kLayout);
    if (result.bonus_game) std::ranges::move(pickGameFiles(*theme), std::back_inserter(layouts));
    // A machine's meter pays through the jackpot's dialog.
    if (result.jackpot_win || result.theme_jackpot_coins.value_or(0) > 0) {
        std::ranges::move(SuperBigwinDialog::filesOf(WinType::jackpot), std::back_inserter(layouts));
    }
    if (result.super_stars && theme->star) {
        std::ranges::move(theme->star->picturesLitBy(result.super_stars->total_win), std::back_inserter(layouts));
    }
    const auto addEffect = [&layouts](const WinEffect& effect) {
        std::ranges::move(filesOf(effect), std::back_inserter(layouts));
    };
    if (result.mega_win) addEffect(kMegaWin);
    if (result.big_win) addEffect(kBigWin);
    // Both mega_win() and big_win() drop fiveofakind, so its effect shows only when neither is
    // set.
    if (result.fiveofakind && !result.mega_win && !result.big_win) addEffect(kFiveOfAKind);
    return layouts;
}

void ThemeControl::warmUp(const SpinResult& result) {
    warmUp(layoutsShownBy(result));
}

// Does two things: keeps hold of textures that are already loaded, and prepares the given files.
// The helper node is created on first use and then reused.
void ThemeControl::warmUp(const std::vector<std::string>& files) {
    if (!warmUp_) warmUp_ = theme->add(create<LayoutWarmUp>());
    // Shared ownership keeps these textures alive for as long as warmUp_ holds them. Pictures
    // without a loaded texture are skipped.
    std::vector<std::shared_ptr<Texture>> kept;
    for (const auto* pictures : {&theme->pics, &theme->specialPics, &theme->frees}) {
        for (const auto& [key, file] : *pictures) {
            if (auto texture = director().textures().picture(file).texture) kept.push_back(std::move(texture));
        }
    }
    // The jackpot's bet dialog and tip are built at entry, and first show a while after the loading view lifts.
    if (theme->jackpot) std::ranges::move(picturesOf(*theme->jackpot), std::back_inserter(kept));
    if (jackpotBets_) std::ranges::move(picturesOf(*jackpotBets_), std::back_inserter(kept));
    if (theme->collectJackpot) std::ranges::move(theme->collectJackpot->pictures(), std::back_inserter(kept));
    warmUp_->keep(std::move(kept));
    warmUp_->prepare(files);
}

// Lets the reels come to rest when no result has arrived, on plain columns from the theme. rets
// has to be filled before fastStop(), because stopReel() does nothing without it.
void ThemeControl::stopOnFillers() {
    if (rets) return;
    rets = std::make_shared<SpinResult>();
    for (int reel = 1; reel <= theme->col; ++reel) rets->item_list.setColumn(reel, theme->getPlainColumn());
    fastStop();
}

void ThemeControl::genSpecials() {
    theme->genSpecials();
}

// Plans the stops up to the first reel that needs anticipation. If the order is 1 to 5 and reel 4
// speeds up, only 1, 2 and 3 are scheduled; stopCallback() sees to 4 and 5. The first reel in the
// order is never checked.
void ThemeControl::scheduleStops() {
    speedup_.reset();
    isPacedByLandings_ = false;
    std::vector<Action> schedule;
    for (const int reel : theme->reelStopOrder()) {
        if (!schedule.empty()) {
            if (theme->checkSpeedUp(reel)) {
                theme->loadMusic("b1");
                speedup_ = reel;
                break;
            }
            schedule.push_back(act::delay(theme->stopInterval));
        }
        schedule.push_back(act::call([this, reel] { stopReel(reel); }));
    }
    reelLayer().runAction(act::sequence(std::move(schedule)));
}

// A timer may fire when the result is gone, hence the check. The column is a copy, so fillers and
// the theme's changes don't reach item_list.
void ThemeControl::stopReel(int reel, int stopIndex) {
    if (!rets) return;
    Column column = rets->item_list.column(reel);
    // What the result leaves out of the column comes from the reel's own filler queue.
    while (std::ssize(column) < theme->row) column.push_back(getNextSprite(reel));
    column = theme->checkItems(std::move(column), reel);

    std::string sound;
    // Only a reel whose scatter or bonus symbol can still lead to a feature gets a sound, numbered
    // upwards: "n5-1", "n5-2". A fast stop is silent.
    if (!isFastStopped && (canStillMakeThree(kScatter, reel) || canStillMakeThree(kBonus, reel))) {
        sound = "n5-" + std::to_string(++noSoundIndex_);
    }
    // Has to come before the next line, which moves the column away.
    if (theme->info().isStacked) rets->preLoadStatckedItems[reel] = {column.front()};
    theme->reel(reel).setRet(std::move(column), std::move(sound), stopIndex);
}

void ThemeControl::stopCallback(int reel) {
    stopCalls_.push_back(reel);
    const bool isLast = hasLanded();
    if (const Seconds show = specialItemAnimation(reel, isLast); show > 0s) {
        // Keeps the latest end of all landing animations. A show of 1.5 s at 10.0 gives 11.5, and
        // one of 0.8 s at 10.4 would end at 11.2, so 11.5 stays. tryShowSpecialEffect() waits for
        // it.
        specialItemDelay_ = std::max(specialItemDelay_.value_or(0s), director().now() + show);
    }
    if (isLast) {
        theme->stopMusic("b1");
        return handleResult();
    }

    const auto next = theme->getNextCol(reel);
    if (!next) return;
    // The schedule ended before this reel, so from here on each landing triggers the next stop.
    // speedup_ is cleared first because anticipate() may set it again for the reel after.
    if (speedup_ == next) {
        isPacedByLandings_ = true;
        speedup_.reset();
        if (!isFastStopped) return anticipate(*next);
    }
    // No further reel is to be anticipated, so the rest stop at the usual interval, each started
    // by the landing before it.
    if (isPacedByLandings_ && !speedup_) {
        theme->stopMusic("b1");
        reelLayer().after(theme->stopInterval, [this, next] { stopReel(*next); });
    }
}

// Names the following reel in speedup_ if it is to be drawn out as well, so stopCallback()
// anticipates it when this one lands. Halving the step time makes the reel run twice as fast until
// it is stopped.
void ThemeControl::anticipate(int reel) {
    if (const auto following = theme->getNextCol(reel); following && theme->getSpeedup(*following))
        speedup_ = following;
    theme->showFastSpeed(reel);
    theme->reel(reel).setDuration(Theme::kStepTime / 2);
    reelLayer().after(kAnticipation, [this, reel] { stopReel(reel); });
    theme->playMusic("b1", Theme::Play::once);
}

void ThemeControl::fastStop() {
    theme->clearNotifyAnimate();
    // Set before the reels are stopped, since stopReel() reads it to leave out the landing sound.
    isFastStopped = true;
    int stopIndex = 0;
    for (int reel = 1; reel <= theme->col; ++reel) {
        // Reels that have landed are left alone. The others count up from 0: if 1 and 2 are down,
        // reels 3, 4 and 5 get the indices 0, 1 and 2.
        if (std::ranges::count(stopCalls_, reel) == 0) stopReel(reel, stopIndex++);
    }
    // With both cleared, the landings still to come neither anticipate nor schedule a stop.
    // Stopping the layer's actions then removes planned stops, which would otherwise stop these
    // reels again.
    speedup_.reset();
    isPacedByLandings_ = false;
    reelLayer().stopAllActions();
}

// Counts earlier reels with the symbol, this reel, and each reel to the right as a possible hit.
// On 5 reels a first scatter on reel 4 gives 0 + 1 + 1 = 2, too few; with one before it the sum is
// 3.
bool ThemeControl::canStillMakeThree(Symbol kind, int reel) const {
    const RowsByReel& rows = specials.of(kind);
    return rows.contains(reel) && reelsBefore(rows, reel) + 1 + (theme->col - reel) >= kSymbolsToWin;
}

// Returns the longest animation started on this reel, or 0 if there was none. Scatter and bonus
// symbols are left out on the last landing and on a fast stop, but wilds are animated even then.
Seconds ThemeControl::specialItemAnimation(int reel, bool isLast) {
    Seconds longest{};
    const bool mayNotify = !isLast && reel != theme->col && !isFastStopped;
    for (const Symbol kind : {kScatter, kBonus}) {
        if (!mayNotify || !canStillMakeThree(kind, reel)) continue;
        for (const int row : specials.of(kind).at(reel)) {
            longest = std::max(longest, animateItem(kind, reel, row, false).value_or(0s));
        }
    }
    if (specials.w.contains(reel)) longest = std::max(longest, theme->animateWild(reel));
    return longest;
}

std::optional<Seconds> ThemeControl::animateItem(Symbol kind, int reel, int row, bool trigger) {
    const auto time = theme->animateItem(kind, reel, row, trigger);
    // An empty time compares as not greater than 0, so the sound plays only for a trigger whose
    // animation really runs.
    if (trigger && time > 0s) {
        theme->after(kTriggerSoundDelay,
                     [this, kind] { theme->playMusic(kind == kBonus ? "b2" : "s1", Theme::Play::once); });
    }
    return time;
}

// The wait is the time given by the last cell that has one. Without cells, or if none gives a
// time, it stays at 2 s.
Seconds ThemeControl::animateTriggers(Symbol kind) {
    Seconds wait = 2s;
    for (const auto [reel, row] : cellsOf(specials.of(kind))) wait = animateItem(kind, reel, row, true).value_or(wait);
    return wait;
}

}  // namespace valtoria
