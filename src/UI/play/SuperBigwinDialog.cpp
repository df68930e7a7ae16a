/*
 * Celebrates a big win: the amount counts up while the stages play, and closing runs the callback.
 * Timers carry the control: show() starts the opening, showWin() plays a stage, and endStage()
 * begins the next or calls hide(). Once allowed, a touch or the button leads through skip() to the
 * same hide(). The particles and the button hang on upper_, a node outside the dialog that has to
 * be removed separately.
 */
#include "src/UI/play/SuperBigwinDialog.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/effects/ParticleSystem.h"
#include "src/Common/LabelRoll.h"
#include "src/Common/Music.h"
#include "src/Common/NodeTools.h"
#include "src/UI/common/Scene.h"
#include "src/UI/common/Widget.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr FrameRange kOpening{0, 130};
constexpr FrameRange kFirstStage{130, 598}, kLaterStage{33, 598}, kClosing{600, 630};
constexpr FrameRange kJackpotStage{130, 530}, kJackpotClosing{530, 630};

constexpr int kStages = 3;
constexpr Numbered<const char*, kStages> kTitles{"bigwin1", "megawin", "superwin"};
/// Each stage shows the first so many of the particle systems.
constexpr std::array kParticles{"xing", "jinbi", "baoshi3", "baoshi4", "baoshi5", "baoshi6", "baoshi7"};
constexpr Numbered<std::size_t, kStages> kParticleCounts{1, 2, kParticles.size()};
constexpr Vec2 kParticleSource{400, 450};
constexpr int kAmountFont = 2;
constexpr const char* kSkipPicture = "supperbigwin/cha.png";

constexpr Coins kValuesPerSecond = 30;
constexpr Vec2 kSkipPosition{700, 370};
/// A touch between these heights skips, which leaves out the header and the footer.
constexpr float kSkipBottom = 100, kSkipTop = 400;

// Types 1, 2 and 3 count for 5, 11 and 17 s, longer with each further stage; the jackpot has a
// fixed time.
std::chrono::seconds countUpTime(WinType type) {
    return type == WinType::jackpot ? 15s : 6s * static_cast<int>(type) - 1s;
}

std::string particleFile(std::string_view name) {
    return fmt::format("supperbigwin/{}.plist", name);
}

// Empty when no scene is running, in which case show() returns without starting anything.
Handle<Node> defaultParent() {
    const auto scene = kovi::scene();
    if (!scene) return {};
    if (auto overlay = scene->layer().find("tempLayer")) return overlay;
    return scene;
}

}  // namespace

// The number of ratios reached is itself the type. The division drops the remainder: with a bet of
// 100, a win of 1,999 counts as 19 times the bet and misses a ratio of 20.
std::optional<WinType> freeSpinWinType(Coins total, Coins totalBet) {
    if (total <= 0 || totalBet <= 0) return std::nullopt;
    const auto tier = std::ranges::count_if(FREESPIN_WIN_RATIO, [&](int ratio) { return total / totalBet >= ratio; });
    if (tier == 0) return std::nullopt;
    return static_cast<WinType>(tier);
}

std::vector<Coins> SuperBigwinDialog::countUpSteps(Coins coins, std::chrono::seconds duration) {
    // Never more values than coins, so that each one raises the amount by at least a coin.
    const Coins count = std::min(coins, kValuesPerSecond * duration.count());
    if (count <= 0) return {};
    // Rounds up, and ends exactly on the full amount: 1,000 coins in 5 s make 150 values, which
    // begin with 7 and 14 and finish with 1,000.
    const auto amountAt = [&](Coins step) { return (step * coins + count - 1) / count; };
    auto steps = LABEL::fibonacciBelow(amountAt(1));
    for (Coins step = 1; step <= count; ++step) steps.push_back(amountAt(step));
    return steps;
}

std::string_view SuperBigwinDialog::layoutOf(WinType winType) {
    return winType == WinType::jackpot ? "supperbigwin/jackpot.csb" : "supperbigwin/superbigwin.csb";
}

std::vector<std::string> SuperBigwinDialog::filesOf(WinType winType) {
    std::vector<std::string> files{std::string{layoutOf(winType)}, std::string{FONTS::file(kAmountFont)}, kSkipPicture};
    // Names every particle system, even for a win whose stages show fewer.
    std::ranges::transform(kParticles, std::back_inserter(files), particleFile);
    return files;
}

void SuperBigwinDialog::ctor(Coins coins, WinType winType, Callback callback) {
    coins_ = coins;
    winType_ = winType;
    callback_ = std::move(callback);
    setName("bigWinDialog");
    CCSNode::ctor(layoutOf(winType));
    buildUpper();

    label_ = addLabel("zituo", kAmountFont, COIN_PARSER(0), {0, 10});
    label_->setName("amount");
    label_->setScale(1.5F);
    setStatus(1);
}

void SuperBigwinDialog::buildUpper() {
    upper_ = create<Node>();
    upper_->setName("bigWinUpper");
    upper_->setSize(kDesignSize);
    upper_->addTouchListener({.ended = bound(*this, [this](const Touch& touch) {
                                  if (touch.position.y > kSkipBottom && touch.position.y < kSkipTop) skip();
                              })});
    particleParent_ = upper_->add(create<Node>(), 10);
    particleParent_->setName("particles");

    // One above the particles, so that they do not cover the button, which stays hidden until
    // allowSkip().
    skip_ = upper_->add(Widget::newButton(bound(*this, [this] { skip(); }), kSkipPicture, kSkipPicture, kSkipPicture),
                        kSkipPosition, particleParent_->zOrder() + 1);
    skip_->setName("skip");
    skip_->setVisible(false);
    if (const auto scene = kovi::scene()) scene->add(upper_);
}

void SuperBigwinDialog::setStatus(int status) {
    status_ = status;
    // A jackpot has no titles to switch, but its stage number still counts and decides how many
    // particle systems run.
    if (isJackpot()) return;
    for (int stage = 1; stage <= kStages; ++stage) setShown(kTitles(stage), stage == status);
}

void SuperBigwinDialog::show(Handle<Node> parent) {
    if (!parent) parent = defaultParent();
    if (!parent) return;
    showMask(20_frames);
    runTimeLine(kOpening);
    setPosition(parent->toLocal({}));
    parent->addChild(*this, 1);
    // Z orders compare only between siblings, so this is needed just when the dialog joins the
    // same parent; the particles and the button then stay in front of it.
    if (upper_ && upper_->parent() == parent) upper_->setZOrder(zOrder() + 1);

    after(0.75s, [this] { updateLabel(); });
    after(50_frames, [this] { showParticle(); });
    after(kOpening.duration(), [this] { showWin(); });
    // Until then canSkip_ is false, and touches have no effect.
    after(2.5s, [this] { allowSkip(); });
    kovi::playMusic("bms");
}

void SuperBigwinDialog::updateLabel() {
    const auto time = countUpTime(winType_);
    LABEL::update(*label_, 0, coins_,
                  {.formatter = COIN_PARSER, .duration = time, .steps = countUpSteps(coins_, time)});
}

void SuperBigwinDialog::showParticle() {
    // The jackpot's systems run on from stage to stage; the others start afresh.
    if (!isJackpot()) particleParent_->removeAllChildren();
    // Leaves out the systems that are already there. In stage 3 a jackpot has two and adds the
    // other five, while another win, just cleared, starts all seven.
    for (const char* name :
         std::span{kParticles}.first(kParticleCounts(status_)).subspan(particleParent_->childCount())) {
        particleParent_->add(create<ParticleSystem>(particleFile(name)), kParticleSource);
    }
}

void SuperBigwinDialog::hideParticle() {
    for (const auto& system : particleParent_->children()) system.as<ParticleSystem>()->stop();
}

void SuperBigwinDialog::showWin() {
    // The first stage takes up the timeline at frame 130, where the opening ends; later ones start
    // at 33.
    const FrameRange frames = isJackpot() ? kJackpotStage : status_ == 1 ? kFirstStage : kLaterStage;
    const Seconds time = runTimeLine(frames);
    if (!isJackpot()) {
        node->child(kTitles(status_))->setOpacity(255);
        after(time - 0.2s, [this] { hideParticle(); });
    }
    after(time, [this] { endStage(); });
}

void SuperBigwinDialog::endStage() {
    // Type 2 closes after stage 2. The limit makes a type numbered above 3 close after the third
    // stage, as no further title or particle count exists.
    if (status_ == std::min(static_cast<int>(winType_), kStages)) return hide();
    setStatus(status_ + 1);
    showParticle();
    showWin();
}

void SuperBigwinDialog::allowSkip() {
    canSkip_ = true;
    skip_->setVisible(true);
}

void SuperBigwinDialog::removeSkipButton() {
    canSkip_ = false;
    // Tested because hide() comes here again after skip() has already removed the button.
    if (skip_) skip_->removeFromParent();
}

void SuperBigwinDialog::skip() {
    if (!canSkip_) return;
    // Withdrawn first, so that more touches during the 0.8 s before closing do nothing.
    removeSkipButton();
    showFullAmount();
    after(0.8s, [this] { hide(); });
}

void SuperBigwinDialog::showFullAmount() {
    // A count still running would write over the full amount.
    LABEL::stop(*label_);
    label_->setString(COIN_PARSER(coins_));
}

void SuperBigwinDialog::hide() {
    // A skip and the end of the last stage can both ask to close; only the first request goes on.
    if (isHiding()) return;
    // Has to come before the timer and close() below, so that it cannot cancel what they start.
    kovi::stopAllActions(*this);
    showFullAmount();
    removeSkipButton();
    if (isJackpot()) hideParticle();

    const FrameRange frames = isJackpot() ? kJackpotClosing : kClosing;
    // Changes the music when the closing frames are over; the function captures nothing, so it
    // does not depend on the dialog.
    after(frames.duration(), [] {
        kovi::stopMusic("bms");
        kovi::playMusic("bms2");
    });
    close({.frames = frames, .maskFade = 0.5s, .fadeOut = 0.2s, .then = [this] {
               if (callback_) callback_();
               // upper_ is no child of the dialog, so it would otherwise stay in the scene with
               // its particles.
               if (upper_) upper_->removeFromParent();
           }});
}

}  // namespace valtoria
