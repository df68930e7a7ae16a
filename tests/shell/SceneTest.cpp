/*
 * Exercises what scenes offer to the code on top of them: touches, timers, the stack of covered
 * scenes, the back key, the quit prompt and the loading view. Most checks go through a diary in
 * which callbacks leave entries, so both the order and the absence of a call can be seen. The
 * clock is moved by hand, often to just before or after a limit, and the steps of a test therefore
 * depend on the time already spent.
 */
#include <gmock/gmock.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "src/Common/BackKey.h"
#include "src/Common/TimerCallFunc.h"
#include "src/UI/common/ExitDialog.h"
#include "src/UI/common/Scene.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/LoadingView.h"
#include "tests/support/Game.h"

namespace valtoria {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Being Tracked, a diary can own timers, and its member note can serve as the key of one.
struct Diary : Tracked {
    void note(std::string entry) { entries.push_back(std::move(entry)); }

    std::vector<std::string> entries;
};

class Scenes : public testing::Test {
protected:
    Scenes() { game.enterEmptyScene(); }

    Callback noting(const std::string& entry) {
        return [this, entry] { diary.note(entry); };
    }

    // Declared before the game and so destroyed after it, because callbacks still held by the game
    // point here.
    Diary diary;
    Game game;
};

TEST_F(Scenes, ASceneHearsEveryPhaseOfATouchThatNothingSwallows) {
    struct Listening : Scene {
        bool onTouchEvent(const Touch&, TouchPhase phase) override {
            phases.push_back(phase);
            return true;
        }
        std::vector<TouchPhase> phases;
    };
    const auto scene = create<Listening>();
    scene->run();
    game.frame();
    int heardBelow = 0;
    // This listener lets touches through, so both it and the scene must hear the drag.
    scene->layer()
        .add(create<Node>())
        ->addTouchListener({.ended = [&](const Touch&) { ++heardBelow; }, .swallows = false});
    game.drag({100, 100}, {300, 100});
    EXPECT_EQ(scene->phases.front(), TouchPhase::began);
    EXPECT_THAT(scene->phases, testing::Contains(TouchPhase::moved));
    EXPECT_EQ(scene->phases.back(), TouchPhase::ended);
    EXPECT_EQ(heardBelow, 1) << "the scene takes the touch from nobody";

    scene->phases.clear();
    const auto dialog = scene->add(create<Node>());
    // A listener swallows by default but is asked only within its node's area, hence the full
    // size.
    dialog->setSize(kDesignSize);
    dialog->addTouchListener({});
    game.tapAt({100, 100});
    EXPECT_THAT(scene->phases, IsEmpty()) << "under a dialog that swallows it";
}

TEST_F(Scenes, ATimerIsKeyedByObjectAndMemberAndEndsWithItsOwner) {
    Diary other;
    auto doomed = std::make_unique<Diary>();
    kovi::later(2s, &diary, &Diary::note, "first");
    // The same object and member are already waiting, so this call is dropped, although it would
    // be due sooner. Another group, as in the next line, has keys of its own.
    kovi::later(0.5s, &diary, &Diary::note, "ignored");
    kovi::laterIn(kStaticGroup, 1s, &diary, &Diary::note, "other group");
    kovi::later(1s, &other, &Diary::note, "cancelled");
    // Cancelling frees the key, otherwise the next call would be dropped too.
    kovi::cancel(&other, &Diary::note);
    kovi::later(1s, &other, &Diary::note, "other object");
    // Timers given a callback have no such key, and both of these run. Even with no delay they
    // wait for the game to advance.
    kovi::later(0s, diary, noting("fresh"));
    kovi::later(0s, diary, noting("fresh"));
    // The entry would go to the fixture's diary, which is still there. Its absence therefore shows
    // that the owner's end stopped the timer.
    kovi::later(1s, *doomed, noting("orphan"));
    doomed.reset();
    EXPECT_THAT(diary.entries, IsEmpty());

    game.advance(1.9s);
    EXPECT_THAT(diary.entries, ElementsAre("fresh", "fresh", "other group"));
    game.advance(5s);
    EXPECT_THAT(diary.entries, ElementsAre("fresh", "fresh", "other group", "first"));
    EXPECT_THAT(other.entries, ElementsAre("other object"));
}

TEST_F(Scenes, CoveringCancelsASceneTimersAndUncoveringMakesItCurrentAgain) {
    const auto below = kovi::scene();
    kovi::later(1s, diary, noting("scene"));
    // Same delay as the timer above, but in the global group, which is not cleared when another
    // scene covers this one.
    kovi::later(1s, diary, noting("global"), kGlobalGroup);
    const auto above = create<Scene>();
    above->push();
    game.frame();
    EXPECT_EQ(kovi::scene(), above);
    EXPECT_TRUE(below->isCovered());

    above->pop();
    game.advance(2s);
    EXPECT_EQ(kovi::scene(), below);
    EXPECT_THAT(diary.entries, ElementsAre("global"));
}

TEST_F(Scenes, AReconnectEndsTheCoveredSceneToo) {
    const auto below = kovi::scene();
    create<Scene>()->push();
    game.server.cut();
    game.server.restore();
    game.await<LobbyScene>();
    // The handle does not keep the scene alive and turns false once it is destroyed.
    EXPECT_FALSE(below);
}

TEST_F(Scenes, OneBackPressActsOnTheTopMostListenerOnly) {
    const auto lower = kovi::scene()->add(create<Node>());
    const auto blocker = kovi::scene()->add(create<Node>());
    const auto upper = kovi::scene()->add(create<Node>());
    kovi::addKeyboardEvent(*lower, noting("lower"));
    // Registered without a callback, it still takes the key and stays in place, hiding the
    // listeners below.
    kovi::addKeyboardEvent(*blocker);
    kovi::addKeyboardEvent(*upper, noting("upper"));

    // The first press goes to the upper listener, which is used up by it. The other two end at the
    // blocker without effect.
    for (int press = 0; press < 3; ++press) game.back();
    blocker->removeFromParent();
    game.advance(0.2s);
    // Only 0.2 s after the last press, this raw key event is still within the debounce and does
    // nothing. The full press after it reaches the lower listener.
    game.key(Key::back);
    EXPECT_THAT(diary.entries, ElementsAre("upper"));

    game.back();
    EXPECT_THAT(diary.entries, ElementsAre("upper", "lower"));
    EXPECT_FALSE(game.shows<ExitDialog>());
    game.back();
    EXPECT_TRUE(game.shows<ExitDialog>());
}

TEST_F(Scenes, TheQuitPromptIgnoresTheBackKeyWhileItMoves) {
    game.back();
    game.back();  // just past the debounce, and just short of the end of the opening
    game.advance(1s);
    game.shot("quit-prompt");
    ASSERT_TRUE(game.shows<ExitDialog>());

    // Now that the prompt has stopped moving, the same key closes it.
    game.back();
    game.advance(0.3s);
    EXPECT_FALSE(game.shows<ExitDialog>());

    game.back();
    game.tapWhenReady("tuo/no");
    game.advance(0.3s);
    EXPECT_FALSE(game.shows<ExitDialog>());
    EXPECT_FALSE(game.hasQuit());
}

TEST_F(Scenes, TheQuitPromptGoesWithItsSceneAndQuitsOnTheNext) {
    game.back();
    // The prompt belongs to the scene it was opened on. Replacing that scene must also clear the
    // way for a new prompt.
    create<Scene>()->run();
    game.frame();
    EXPECT_FALSE(game.shows<ExitDialog>());

    game.back();
    game.tapWhenReady("tuo/yes");
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(Scenes, TheLoadingViewStaysTwoSecondsAndShowsItsSiblingsBehindItsCoverFirst) {
    const auto screen = kovi::scene()->add(create<Node>());
    screen->setVisible(false);
    const auto view = kovi::scene()->add(create<LoadingView>(10));
    game.advance(0.4s);
    // The view is due to stay two seconds, and 0.4 of them are over.
    EXPECT_NEAR(view->getEndTime().count(), 1.6, 0.001);

    view->hideOnTime(view->getEndTime());
    game.advance(0.5s - Game::kFrame);
    game.shot("machine-loading");
    // Behind the whole cover the machine is drawn already, out of reach of a tap.
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(director().swallowerAt(kDesignCenter), Handle<Node>(view.get()));
    game.advance(0.6s);
    EXPECT_NE(director().swallowerAt(kDesignCenter), Handle<Node>(view.get()));
    EXPECT_NEAR(game.get<ColorLayer>().opacity(), 128, 10);
    // About 1.5 s have passed, which would leave half a second, yet a full second is reported.
    EXPECT_EQ(view->getEndTime(), 1s);
    // A weak pointer, so that the test itself does not keep the picture loaded.
    const std::weak_ptr background = director().textures().picture(LoadingView::kBackground).texture;
    game.advance(0.6s);
    EXPECT_FALSE(view);
    EXPECT_TRUE(background.expired()) << "the view's pictures go with it";
}

TEST_F(Scenes, ALoadingViewShowsNothingBehindItUntilItIsWholeAndAboutToFade) {
    const auto screen = kovi::scene()->add(create<Node>());
    screen->setVisible(false);
    const auto view = kovi::scene()->add(create<LoadingView>(10));
    game.advance(0.1s);
    // Asked to hide after 0.1 s, the view must still build its cover first. The checks that follow
    // fall at about 0.2, 0.7, 0.9 and 1.1 s.
    view->hideOnTime(view->getEndTime());
    game.advance(0.1s);
    EXPECT_FALSE(screen->isVisible());
    // Its background alone covers the screen: neither the machine nor the shade is drawn under it.
    game.advance(0.5s);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(game.shows<ColorLayer>());
    game.advance(0.2s);
    EXPECT_TRUE(screen->isVisible());
    game.advance(0.2s);
    EXPECT_TRUE(game.shows<ColorLayer>()) << "the shade fades over the machine";
}

}  // namespace
}  // namespace valtoria
