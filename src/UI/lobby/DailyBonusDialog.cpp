/*
 * Plays the daily wheel as a chain of timed steps. After the opening frames `listen` waits for the
 * press that starts `spin`; the actions from `discMotion` turn the disc and end in `showWin`,
 * which sets the timers for `showResult` and `offerCollect`. The press on the collect button then
 * pays out and, after a pause, closes the dialog. Where the disc stops follows from `data_` before
 * it starts to move.
 */
#include "src/UI/lobby/DailyBonusDialog.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "native/storage/Preferences.h"
#include "src/App.h"
#include "src/Common/Display.h"
#include "src/Common/Music.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/UI/common/Scene.h"
#include "src/UI/play/CoinFlight.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr const char* kName = "DailyBonusDialog";
constexpr const char* kWheelsSeen = "daily_bonus_count";

constexpr FrameRange kOpening{0, 60};
constexpr FrameRange kSpinStart{75, 130};
constexpr FrameRange kResult{180, 397};
constexpr FrameRange kClosing{400, 415};

constexpr float kSegment = 30;
constexpr float kWholeTurns = 5 * 360;
/// The disc's last way is made in steps from one segment's middle to its edge, and on to the next middle.
constexpr int kLastSteps = 8;

constexpr int kWinPictures = 11;
constexpr Seconds kWinTime = 1.5s;
/// Into the result's frames, the figures are all there.
constexpr Seconds kFiguresTime = 185_frames;
constexpr Seconds kLingerTime = 3s;

/// The time for a turn at the disc's top speed.
Seconds atFullSpeed(float degrees) {
    // A whole turn takes 0.8 s, so 90 degrees take 0.2 s.
    return 0.8s * degrees / 360;
}

Action click() {
    return act::call([] { kovi::playMusic("game5"); });
}

Action fastFlutter() {
    return act::forever(act::sequence({act::rotateTo(0.05s, -30), act::rotateTo(0.01s, -15), click()}));
}

Action slowFlutter() {
    // This repeats without end, like the fast flutter, so it has to be stopped before the pointer
    // can do anything else. `settlePointer` does that.
    return act::forever(act::sequence({click(), act::rotateTo(0.1s, -30), act::rotateTo(0.02s, -7.5F)}));
}

Action lastFlutter() {
    return act::sequence({click(), act::rotateTo(0.1s, -30), act::rotateTo(0.02s, 0)});
}

void tick(Node& pointer) {
    // Stopping and resetting first lets a tick start from rest, even when an earlier motion has
    // not finished.
    pointer.stopAllActions();
    pointer.setRotation(0);
    pointer.runAction(act::sequence({click(), act::rotateTo(0.15s, -40), act::rotateTo(0.1s, 0)}));
}

}  // namespace

void DailyBonusDialog::ctor(LobbyFooterControl& ctl, const DailyBonusData& data) {
    ctl_ = &ctl;
    data_ = data;
    setName(kName);
    // `loadControls` fills the handles during this call, so the lines that use `collect_`,
    // `submit_` and `mask_` must come after it.
    CCSNode::ctor("dailybonus/dailybonus.csb");
    collect_->setEnabled(false);
    submit_->child("Particle_3")->setVisible(false);
    mask_->setVisible(false);

    submit_->child<Label>("BitmapFontLabel_1")->setString(COIN_PARSER(data.dailyBonus));
    int place = 0;
    // The order decides the place: the base bonus goes to label 1, the return bonus to 2 and the
    // level bonus to 3.
    for (const Coins part : {data.baseBonus, data.returnBonus, data.levelBonus}) {
        addLabel(fmt::format("dailybonus/zongjie/qiantuo{}", ++place), 11, COIN_PARSER(part));
    }
}

void DailyBonusDialog::loadControls() {
    const auto root = node->child("dailybonus");
    submit_ = root->child("zongjie");
    collect_ = submit_->child<Button>("ok");
    wheel_ = root->child("zhuanpan");
    // The disc bears the same name as the wheel that holds it, so it must be looked up from
    // `wheel_`, not from the root.
    disc_ = wheel_->child("zhuanpan");
    pointer_ = wheel_->child("baizhen");
    mask_ = wheel_->child("zhengzhao");
    wheelLight_ = wheel_->child("zhuanpantuo");
    timerNode_ = wheel_->child("ding");
    bg_ = root->child("background");
}

void DailyBonusDialog::show() {
    if (kovi::scene()->find(kName)) return;
    runTimeLine(kOpening);
    addToScene(2);
    setBGLight(Lamps::waiting);
    swallowBackKey();
    showMask();
    kovi::stopMusic("game0");
    kovi::playMusic("game4");
    kovi::loadMusic("game5");
    if (app().preferences().getInteger(kWheelsSeen, 0) == 0) app().preferences().setInteger(kWheelsSeen, 1);
    // The wheel takes no press until the opening frames are over. Until then the lamps stand still
    // as `setBGLight` left them.
    after(kOpening.duration(), [this] {
        blink();
        listen();
    });
}

void DailyBonusDialog::listen() {
    Node& button = *wheel_->child("anniu");
    // The id is kept so that `spin` can take the listener away again.
    spinListener_ = button.addTouchListener({
        .ended = [this](const Touch&) { spin(); },
        .covers = [&button](Vec2 point) { return button.hits(point); },
    });
    addTouchEvent(collect_, [this] { collect(); });
}

float DailyBonusDialog::getDestinedAngle() const {
    const auto segment = std::ranges::find(DAILY_BONUS, data_.baseBonus);
    // The index in the table gives the angle: the entry at index 4 lies at 4 * 30 = 120 degrees.
    // If a value occurs twice the first one counts, and a value that is not in the table gives 0,
    // like the first entry.
    return segment == DAILY_BONUS.end() ? 0 : kSegment * static_cast<float>(segment - DAILY_BONUS.begin());
}

void DailyBonusDialog::spin() {
    const auto button = wheel_->child<Sprite>("anniu");
    // One press is enough: without this, a second one would start another motion on top of the
    // first.
    button->removeListener(spinListener_);
    setBGLight(Lamps::spinning);
    disc_->runAction(discMotion());
    pointer_->runAction(act::sequence({act::delay(0.1s), fastFlutter()}));
    timerNode_->after(runTimeLine(kSpinStart), [button] {
        button->setPicture("dailybonus/spin3.png");
        button->child("spin")->setVisible(false);
    });
}

Action DailyBonusDialog::discMotion() {
    const float end = kWholeTurns + getDestinedAngle();
    // The 780 degrees are what the other steps turn: 30 + 30 + 180 + 180 + 240 = 660, and 8 last
    // steps of 15 make 120. For an angle of 90 the end is 1890 and the run 1110. If any step
    // changes, this number must change with it.
    const float run = end - 780;
    std::vector steps{
        act::rotateBy(0.2s, 30),
        act::rotateBy(8_frames, 30),
        act::rotateBy(atFullSpeed(run), run),
        act::rotateBy(0.6s, 180),
        act::call([this] { settlePointer(slowFlutter()); }),
        act::rotateBy(0.8s, 180),
        act::rotateBy(1.6s, 240),
        act::call([this, end] {
            // Puts the disc exactly 120 degrees before the end, so that small errors in the steps
            // so far don't shift the final stop.
            disc_->setRotation(end - kLastSteps * kSegment / 2);
            settlePointer(lastFlutter());
        }),
    };
    for (int step = 1; step <= kLastSteps; ++step) {
        // The disc moves 15 degrees a step but takes ever longer: step 1 gets the time of 60
        // degrees at full speed, about 0.13 s, and step 8 that of 270, which is 0.6 s.
        steps.push_back(act::rotateBy(atFullSpeed(kSegment * static_cast<float>(step + 1)), kSegment / 2));
        // Odd steps end on the edge between two segments, where the pointer is struck. Even steps
        // end in a segment's middle, and so does the last one.
        if (step % 2 == 1) steps.push_back(act::call([this] { tick(*pointer_); }));
    }
    steps.push_back(act::call([this] { showWin(); }));
    return act::sequence(std::move(steps));
}

void DailyBonusDialog::settlePointer(const Action& next) {
    constexpr Seconds kTimePerDegree = 2.0ms / 3;
    // The running flutter must go first, or it would go on turning the pointer against the new
    // motion. The way back takes 20 ms from 30 degrees.
    pointer_->stopAllActions();
    pointer_->runAction(act::sequence({act::rotateTo(kTimePerDegree * std::abs(pointer_->rotation()), 0), next}));
}

void DailyBonusDialog::showWin() {
    kovi::playMusic("game8");
    mask_->setVisible(true);
    mask_->setOpacity(0);
    mask_->runAction(act::fadeIn(0.5s));
    // The speed is chosen so that the 11 pictures fill the 1.5 s until the result is shown.
    Display::addSelfFrameAnimation(*wheel_, "dailybonus/zhongjiang/%d.png", disc_->position(), kWinPictures,
                                   kWinPictures / kWinTime.count(), false, Blend::add);
    timerNode_->after(kWinTime, [this] { showResult(); });
    // Both timers count from now, so the win time is added here to reach the same point in the
    // result's frames.
    timerNode_->after(kWinTime + kFiguresTime, [this] { offerCollect(); });
}

void DailyBonusDialog::showResult() {
    wheel_->child("Particle_1")->setVisible(false);
    submit_->child("Particle_3")->setVisible(true);
    setBGLight(Lamps::result);
    runTimeLine(kResult);
    kovi::playMusic("game7");
}

void DailyBonusDialog::offerCollect() {
    const auto lit = collect_->add(create<Sprite>("dailybonus/ok1.png"), collect_->size().center());
    const auto enable = [this] {
        collect_->setEnabled(true);
        submit_->child("Particle_3")->setVisible(false);
    };
    lit->setOpacity(0);
    // The button works only once the lit picture has fully appeared. That picture then removes
    // itself and leaves the enabled button in view.
    lit->runAction(act::sequence({act::fadeIn(0.5s), act::call(enable), act::removeSelf()}));
}

void DailyBonusDialog::collect() {
    // Touch goes off before anything is paid, so that a second press during the 3 s pause can't
    // collect again.
    collect_->setTouchEnabled(false);
    collect_->setZOrder(1);
    ctl_->collectDailyBonus();
    payWithFlight(data_.dailyBonus, collect_->worldPosition(), this);
    after(kLingerTime, [this] { hide(); });
}

void DailyBonusDialog::hide() {
    // The follow-up captures nothing, so it doesn't depend on this dialog still being there.
    close({.frames = kClosing, .fadeOut = 0.2s, .then = [] { LobbyControl::getInstance().showDialog(); }});
}

}  // namespace valtoria
