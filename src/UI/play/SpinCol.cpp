/*
 * Runs one reel by moving a carrier node down one cell height at a time and, after each step,
 * sending the bottom cell to the top with a new symbol. spin() begins with one filler step and
 * then asks nextMove() for each further one, until that returns the landing as a single long
 * sequence. setRet() has to deliver the keys before the landing begins; finish() clears them and
 * reports the stop.
 */
#include "src/UI/play/SpinCol.h"

#include <algorithm>

#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"

namespace valtoria {
namespace {

constexpr int kSpareCells = 2;
/// Each cell of the result takes this share of a step longer than the one before.
constexpr double kSlowdown = 0.3;
/// In cells.
constexpr float kOvershoot = 0.5f;
constexpr Seconds kStopSoundDelay = 0.3s;
/// The first reels of a fast stop are heard one after another.
constexpr int kSpacedStopSounds = 3;

}  // namespace

void SpinCol::ctor(int colid, Theme& theme) {
    theme_ = &theme;
    colid_ = colid;
    setPosition({theme.getColWidth() * (colid - 1.0), 0});
    spinNode_ = add(create<Node>());
    for (int row = 1; row <= theme.row + kSpareCells; ++row) {
        const auto cell = theme.createCellSprite(theme.ctl->getNextSprite(colid), row, colid);
        cells_.push_back(spinNode_->add(cell, cell->zOrder()));
    }
}

ReelCell& SpinCol::getRetCell(int row) const {
    const auto number = std::ssize(cells_);
    // Rows wrap around the ring in both directions: with 5 cells, row 6 gives index 0, and row 0
    // gives (-1 + 5) % 5 = 4, the top cell.
    return *cells_[((row - 1) % number + number) % number];
}

void SpinCol::setRet(Column column, std::string stopSound, int stopIndex) {
    // The landing sequence is built from the keys held at its start, so a later column would no
    // longer match what the reel shows.
    if (landing_) return;
    ret_ = std::move(column);
    noSound_ = std::move(stopSound);
    stopIndex_ = stopIndex;
}

void SpinCol::spin(Seconds step, bool isFree, Callback onStopped) {
    if (std::exchange(spinning_, true)) return;
    step_ = step;
    nextStep_.reset();
    isFree_ = isFree;
    onStopped_ = std::move(onStopped);
    if (!isFree) theme_->playMusic("n3", Theme::Play::loop);
    theme_->onReelStart(colid_);

    // Asked again whenever the action it returned has ended. After the landing sequence it finds
    // landing_ set and gives nothing more, which lets finish() run.
    const Action untilLanded = act::steps([this]() -> std::optional<Action> {
        if (landing_) return std::nullopt;
        return nextMove();
    });
    const Action firstStep = stepDown(step_, [this] { recycleFiller(Refill::kBeforeResult); });
    spinNode_->runAction(act::sequence({firstStep, untilLanded, act::call([this] { finish(); })}));
}

Action SpinCol::nextMove() {
    if (!ret_) {
        // A new duration is taken over only while no result is held, so the speed stays the same
        // from the arrival of the keys to the stop.
        step_ = std::exchange(nextStep_, std::nullopt).value_or(step_);
    } else if (mayLand()) {
        landing_ = true;
        scheduleStopSound();
        return stopSequence();
    }
    return stepDown(step_, [this] { recycleFiller(Refill::kBeforeResult); });
}

bool SpinCol::mayLand() {
    if (!ret_ || !theme_->checkColEnterStop(*ret_, colid_)) return false;
    SpinResult* result = theme_->result();
    if (!result) return true;
    const auto lead = result->preLoadStatckedItems.find(colid_);
    // Each refusal counts one step and costs one more filler: with 6 keys and a count that starts
    // at 0, the reel runs four extra steps before it may land.
    if (lead == result->preLoadStatckedItems.end() || lead->second.steps >= std::ssize(*ret_) - kSpareCells)
        return true;
    ++lead->second.steps;
    return false;
}

Action SpinCol::stepDown(Seconds time, Callback refill) const {
    return act::sequence({act::moveTo(time, {0, -theme_->getColHeight()}), act::call(std::move(refill))});
}

Action SpinCol::stopSequence() {
    std::vector<Action> steps;
    int landingIndex = 0;
    for (const Symbol key : ret_.value_or(Column{})) {
        ++landingIndex;
        // With a step of 0.1 s, the first key takes 0.13 s and the third 0.19 s. In a window of 3
        // rows the first key enters at row 5, and the two other keys and the two fillers after
        // them bring it down to row 1.
        steps.push_back(stepDown(step_ * (1 + kSlowdown * landingIndex), [this, key, landingIndex] {
            theme_->updateCellSprite(recycle(), key, {colid_, landingIndex, isFree_});
        }));
    }
    steps.push_back(stepDown(3 * step_, [this] { recycleFiller(Refill::kFirstAbove); }));

    const float height = theme_->getColHeight();
    // The carrier sinks one and a half cells, rests for a step and springs back to exactly one
    // cell, the offset that recycle() expects.
    steps.push_back(act::moveTo(step_ * (1 + kOvershoot) * 4, {0, -(1 + kOvershoot) * height}));
    steps.push_back(act::delay(step_));
    steps.push_back(act::moveTo(6 * step_, {0, -height}).eased(ease::backOut));
    steps.push_back(act::call([this] { recycleFiller(Refill::kSecondAbove); }));
    return act::sequence(std::move(steps));
}

ReelCell& SpinCol::recycle() {
    const Vec2 oneRow{0, theme_->getColHeight()};
    spinNode_->setPosition({});
    // The cells take over the offset that the carrier has just lost, so nothing shifts on the
    // screen except the bottom cell, which goes to the top.
    for (const auto& cell : cells_) cell->setPosition(cell->position() - oneRow);
    std::ranges::rotate(cells_, cells_.begin() + 1);
    ReelCell& top = *cells_.back();
    top.setPosition(top.position() + oneRow * static_cast<float>(cells_.size()));
    return top;
}

void SpinCol::recycleFiller(int landingIndex) {
    theme_->updateCellSprite(recycle(), theme_->ctl->getNextSprite(colid_),
                             {colid_, landingIndex, theme_->inFreeSpins()});
}

void SpinCol::scheduleStopSound() {
    const bool spaced = noSound_.empty() && stopIndex_ < kSpacedStopSounds;
    // Without a sound of their own, stops 0, 1 and 2 are heard after 0.3, 0.4 and 0.5 s; all
    // others wait 0.3 s.
    after(kStopSoundDelay + (spaced ? stopIndex_ * 0.1s : 0s), [this, sound = noSound_.empty() ? "n4" : noSound_] {
        if (colid_ == theme_->col) theme_->stopMusic("b1");
        theme_->playMusic(sound);
    });
}

void SpinCol::finish() {
    spinning_ = landing_ = false;
    ret_.reset();
    stopAllActions();
    // The state is cleared and the callback taken out before it runs, so it may call spin() again
    // without being ignored or losing the new callback.
    const Callback onStopped = std::exchange(onStopped_, nullptr);
    theme_->onReelStop(colid_);
    if (onStopped) onStopped();
}

}  // namespace valtoria
