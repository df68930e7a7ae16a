/*
 * Shows a new level with its rewards and, if the record has one, an unlocked theme on a second
 * panel. show stores the record and the continuation, fills both panels and starts the opening,
 * after which startGlow takes over. Claiming runs through claim, which may share first, to goOn,
 * which picks one way on: the flip to the theme panel, the event, or the continuation. The flags
 * claimed_ and themeAnswered_ make sure that each panel is answered once.
 */
#include "src/UI/play/LevelUpDialog.h"

#include <utility>

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/Common/Music.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Model/User.h"
#include "src/UI/common/Scene.h"
#include "src/config/Economy.h"
#include "src/plugins/Facebook.h"

namespace valtoria {
namespace {

// Parts of one timeline: the opening plays once, the glow repeats until the dialog closes, and the
// closing ends it.
constexpr FrameRange kOpening{0, 76}, kGlow{86, 253}, kClosing{255, 291};
constexpr int kFirstSharedLevel = 16;
/// The time of each panel's quarter turn.
constexpr Seconds kFlipTime = 1s;

constexpr std::string_view kLevelPanel = "levelup";
constexpr std::string_view kThemePanel = "newgame";

/// The path of a control on the level panel.
std::string control(std::string_view name) {
    return "levelup/node1/" + std::string{name};
}

}  // namespace

void LevelUpDialog::ctor() {
    setName("levelUpDialog");
    // Read on creation, so the dialog must be created before User takes over the new bonus;
    // otherwise showRewards would find no rise.
    oldBaseBonus_ = User::getInstance().getSpecialBaseBonus();
    CCSNode::ctor("levelup/levelup.csb");
}

void LevelUpDialog::show(LevelUpRecord record, Callback callback) {
    record_ = record;
    // Without a callback, going on means closing the dialog. A caller's callback takes the place
    // of that.
    continuation_ = callback ? std::move(callback) : bound(*this, [this] { hide(); });
    kovi::playMusic("main4");
    showMask();
    after(runTimeLine(kOpening), [this] { startGlow(); });

    // Stays hidden until flipToNewTheme turns it into view.
    setShown(kThemePanel, false);
    if (record_.level) {
        showShareOption(*record_.level);
        showRewards(*record_.level);
    }
    if (const auto theme = record_.unlock_theme; theme && unlocksTheme()) offerTheme(*theme);
    onClick(control("claim"), [this] { claim(); });
    if (const auto scene = director().runningScene()) scene->addChild(*this);
}

void LevelUpDialog::onExit() {
    // A dialog that closed itself has been answered.
    if (isHiding() || !payIfLeft_ || !EventControl::getInstance().isAfterLogin()) return;
    if (const auto scene = kovi::scene(); scene && scene->isCovered()) return;
    // Emptied before the call, so that leaving a second time can't run it again.
    std::exchange(payIfLeft_, {})();
}

void LevelUpDialog::hide() {
    // The particles exist only once the glow has begun, so a dialog closed during its opening has
    // none to remove.
    if (close({.frames = kClosing, .maskFade = 1s}) && particle_) particle_->removeFromParent();
}

void LevelUpDialog::showRewards(int level) {
    const auto levelLabel = setText(control("levelup/levelLabel"), std::to_string(level));
    // Longer numbers shrink to fit: 9 keeps its size, 10 to 99 get 0.8, and 100 and up get 0.6.
    if (level >= 10) levelLabel->setScale(level >= 100 ? 0.6F : 0.8F);
    setText(control("bonusLabel"), FONTS::commas(record_.level_up_bonus));

    // Shows one sign of the pair, the arrow for a rise or the equals sign for no change.
    const auto showTrend = [this](std::string_view arrow, std::string_view equal, bool rose) {
        setShown(control(arrow), rose);
        setShown(control(equal), !rose);
    };
    showTrend("arrow1", "denghao", record_.maxBetUp);
    if (record_.bet_per_line) setText(control("maxBet"), kovi::int2String(*record_.bet_per_line));

    // A record without a bonus counts as unchanged, so the old one is shown with the equals sign.
    const Coins baseBonus = record_.special_base_bonus.value_or(oldBaseBonus_);
    showTrend("arrow2", "denghao2", baseBonus > oldBaseBonus_);
    setText(control("coinsLabel"), FONTS::commas(baseBonus));
}

void LevelUpDialog::showShareOption(int level) {
    const bool offered = level >= kFirstSharedLevel;
    const auto tick = node->child(control("isShare"));
    // The tick's visibility is the choice itself: the button flips it and claim reads it. Below
    // level 16 it stays hidden, so claim doesn't share.
    tick->setVisible(offered && Facebook::getInstance().isLoggedIn());
    addTouchEvent(control("shareBtn"), [tick] { tick->setVisible(!tick->isVisible()); })->setVisible(offered);

    const auto caption = node->child(control("scwf"));
    caption->setVisible(offered);
    if (!offered) caption->parent()->add(FONTS::create(12, "Thanks for playing!"), Vec2{0, caption->position().y});
}

void LevelUpDialog::offerTheme(int themeId) {
    node->child<Sprite>("newgame/node2/iconNode/theme")->setPicture(kovi::getRoundIconByID(themeId));
    const auto answerWith = [this](const Callback& answer) {
        return [this, answer] {
            // Both buttons share this flag, so the first tap decides and later ones do nothing.
            if (!std::exchange(themeAnswered_, true)) answer();
        };
    };
    // Takes the continuation as it is now, so show has to set it before offering the theme.
    addTouchEvent("newgame/node2/later", answerWith(continuation_));
    addTouchEvent("newgame/node2/pin", answerWith([themeId] { LobbyThemeControl::getInstance().openTheme(themeId); }));
    // The lobby is told as soon as the theme is offered, whichever button is tapped later.
    LobbyControl::getInstance().unlockTheme(themeId);
}

void LevelUpDialog::startGlow() {
    // The dialog may have been closed during the opening, and the glow would then replace the
    // closing run.
    if (isHiding()) return;
    runTimeLine(kGlow, true);
    particle_ = node->add(create<ParticleSystem>("levelup/res/levelup.plist"), kDesignCenter, -1);
}

void LevelUpDialog::claim() {
    if (claimed_) return;
    if (!record_.level || !node->child(control("isShare"))->isVisible()) return goOn();
    // Going on waits until the sharing reports back.
    Facebook::getInstance().shareLevelUp(*record_.level, bound(*this, [this] { goOn(); }));
}

void LevelUpDialog::goOn() {
    // Sets the flag and tests it in one step, so a repeated call can't go on twice.
    if (std::exchange(claimed_, true)) return;
    node->child<Button>(control("claim"))->setTouchEnabled(false);
    if (unlocksTheme()) {
        flipToNewTheme();
    } else if (record_.event) {
        handOverEvent();
    } else {
        continuation_();
    }
}

void LevelUpDialog::flipToNewTheme() {
    // The level panel turns until it is edge-on and then hides. The theme panel waits for that,
    // starts edge-on at 270 degrees and turns 90 more to face the player, two seconds in all.
    node->child(kLevelPanel)->runAction(act::sequence({act::orbit(kFlipTime, 0, 90), act::hide()}));
    const auto themePanel = node->child(kThemePanel);
    themePanel->setOrbit(270);
    themePanel->runAction(act::sequence({act::delay(kFlipTime), act::show(), act::orbit(kFlipTime, 270, 90)}));
    kovi::playMusic("main5");
}

void LevelUpDialog::handOverEvent() {
    if (!record_.event) return continuation_();
    // Only starts the closing, so parent() still gives the scene below.
    hide();
    // The dialog is gone by then, so the call belongs to its scene and takes along all that it needs.
    kovi::later(kClosing.duration(), *parent(), [event = *record_.event, next = continuation_] {
        EventControl::getInstance().handleEvent(event, next);
    });
}

}  // namespace valtoria
