/*
 * Drives the widgets as a finger and a keyboard would, and checks pixels, scroll offsets and the
 * callbacks received. The fixture writes one plain picture for each look of a button, so a colour
 * tells which look is shown. Touches go through the stage's director or its tap and drag helpers,
 * and a second of running time then lets a scrolling view come to rest before its offset is read.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TextField.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum TouchPhase;

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

struct Widgets : testing::Test {
    Widgets() {
        stage.writePicture("up.png", {40, 40}, kRed);
        stage.writePicture("down.png", {40, 40}, kGreen);
        stage.writePicture("off.png", {40, 40}, kBlue);
    }

    Handle<Button> addButton(Node& parent, Vec2 position) {
        auto button = parent.add(create<Button>("up.png", "down.png", "off.png"), position);
        button->onTap([this] { ++taps; });
        // Moves are left out, since their number depends on how a drag is split up and would make
        // the expected lists brittle.
        button->onTouch([this](TouchPhase phase) {
            if (phase != moved) phases.push_back(phase);
        });
        return button;
    }

    Handle<ScrollView> addList() {
        auto view = stage.add<ScrollView>(Size{200, 200});
        view->setInnerSize({200, 1000});
        view->setBounce(true);
        return view;
    }

    int taps = 0;
    std::vector<TouchPhase> phases;
    // Declared last and so destroyed first: taps and phases still exist while the widgets whose
    // callbacks write to them go away.
    Stage stage;
};

TEST_F(Widgets, AButtonShowsItsThreeLooksAndTapsOnlyInside) {
    const Vec2 place{100, 100};
    auto button = addButton(stage.scene(), place);
    EXPECT_EQ(stage.colorAt({83, 117}), kRed);
    stage.director.touch(began, place);
    EXPECT_EQ(stage.colorAt(place), kGreen);
    // The button covers 80 to 120, so 130 is outside. The look goes back to normal, and the
    // release out there counts as cancelled, not as a tap.
    stage.director.touch(moved, {130, 100});
    EXPECT_EQ(stage.colorAt(place), kRed);
    stage.director.touch(ended, {130, 100});
    stage.tap(place);

    stage.director.touch(began, place);
    // Disabling cancels the touch in progress, so neither its release nor the following tap adds
    // to phases or taps.
    button->setEnabled(false);
    stage.director.touch(ended, place);
    stage.tap(place);
    EXPECT_EQ(stage.colorAt(place), kBlue);
    EXPECT_THAT(phases, ElementsAre(began, cancelled, began, ended, began, cancelled));
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, ADragFromAButtonScrollsAndCancelsIt) {
    for (const bool swallows : {true, false}) {
        auto view = addList();
        addButton(view->content(), {100, 900})->setSwallowsTouches(swallows);
        phases.clear();
        stage.drag({100, 100}, {100, 150});
        stage.run(1s);
        // The list starts at its top, 200 - 1000 = -800, and the drag moves it by 50. The button,
        // at 900 in the content, goes from 100 to 150 on the stage, where the next drag of 4 is
        // short enough to remain a tap.
        EXPECT_EQ(view->offset(), Vec2(0, -750));
        stage.drag({100, 150}, {100, 154});
        EXPECT_THAT(phases, ElementsAre(began, cancelled, began, ended));
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(Widgets, AScrollViewClipsCoastsAndSpringsBack) {
    auto view = addList();
    // Centred on the content's top edge, the button spans 180 to 220 on the stage, and the view
    // cuts it off at 200.
    addButton(view->content(), {100, 1000});
    EXPECT_EQ(stage.colorAt({100, 190}), kRed);
    EXPECT_EQ(stage.colorAt({100, 210}), kBlack);
    stage.tap({100, 210});
    EXPECT_EQ(taps, 0);

    stage.drag({20, 150}, {20, 50});
    EXPECT_LT(view->offset().y, -800);
    stage.run(1s);
    EXPECT_EQ(view->offset().y, -800);

    stage.drag({20, 50}, {20, 150}, frames(10), 0s);
    stage.run(1s);
    // The finger's 100 units alone would end at -700, so an offset above -600 shows that the list
    // coasted on.
    EXPECT_GT(view->offset().y, -600);

    view->setInnerSize({200, 50});
    stage.drag({20, 50}, {20, 150});
    stage.run(1s);
    // Content lower than the view rests against the top: 200 - 50 = 150.
    EXPECT_EQ(view->offset().y, 150);
}

TEST_F(Widgets, APageTurnsBeyondTheThresholdAndNotPastTheEnds) {
    auto view = stage.add<PageView>(Size{400, 200});
    view->addPage();
    view->addPage();
    view->setScrollThreshold(40);
    view->setBounceOffset(200);
    std::vector<int> turns;
    view->onPageTurn([&] { turns.push_back(view->currentPage()); });
    // With a threshold of 40, a drag of 39 falls back and one of 41 turns the page. The drags of
    // 100 push past the first and the last page and must change nothing.
    for (const auto& [distance, offset] : {std::pair{100, 0}, {-39, 0}, {-41, -400}, {-100, -400}, {41, 0}}) {
        stage.drag({200, 100}, {200 + distance, 100});
        stage.run(1s);
        EXPECT_EQ(view->offset().x, offset) << distance;
    }
    view->scrollToPage(7);
    // The turns are those of the drags by -41 and 41, then page 7 brought down to the last page,
    // 1.
    EXPECT_THAT(turns, ElementsAre(1, 0, 1));
}

TEST_F(Widgets, APageSettlesWhenTheDraggedButtonIsRemoved) {
    auto view = stage.add<PageView>(Size{400, 200});
    auto button = addButton(*view->addPage(), {200, 100});
    view->addPage();
    stage.director.touch(began, {200, 100});
    stage.director.touch(moved, {150, 100});
    // The finger does not lift in this test, so the removal itself has to end the drag and let the
    // page return.
    button->removeFromParent();
    stage.run(1s);
    EXPECT_EQ(view->offset().x, 0);
}

TEST_F(Widgets, ATableBuildsRowsAsTheyComeIntoViewAndTellsTapsFromDrags) {
    std::vector<int> built;
    std::vector<std::pair<int, TouchPhase>> touches;
    auto table = stage.add<TableView>(Size{744, 292}, 73, [&](Node&, int index) { built.push_back(index); });
    table->onRowTouch([&](int index, TouchPhase phase) { touches.emplace_back(index, phase); });
    table->reloadData(10);
    // 292 / 73 = 4 rows fit, so four are built. Dragging by one row height brings in row 4 and
    // builds just that one.
    EXPECT_THAT(built, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(table->offset().y, (4 - 10) * 73);
    stage.drag({10, 10}, {10, 83});
    stage.tap({10, 10});
    EXPECT_THAT(built, ElementsAre(0, 1, 2, 3, 4));
    // The same spot near the bottom is row 3 before the scroll and row 4 after it.
    EXPECT_THAT(touches, ElementsAre(Pair(3, began), Pair(3, cancelled), Pair(4, began), Pair(4, ended)));

    table->reloadData(1);
    // A lone row sits at the top, which leaves the tapped spot below it empty.
    EXPECT_EQ(table->row(0)->worldPosition().y, 292 - 73);
    stage.tap({10, 10});
    EXPECT_EQ(touches.size(), 4u);
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    auto field = stage.scene().add(create<TextField>(), {300, 300});
    addButton(stage.scene(), {100, 100});
    field->setMaxLength(3);
    std::vector<std::string> searches;
    field->onDismiss([&] { searches.push_back(field->string()); });
    stage.director.typeText("lost");
    stage.tap({300, 300});
    EXPECT_TRUE(stage.director.wantsText());
    // The limit counts characters, not bytes: "Zoë" fits although ë takes more than one byte in
    // UTF-8, and the fourth character is dropped.
    stage.director.typeText("Zoë!");
    stage.director.releaseKey(Key::enter);
    // Enter has taken the focus away, so this key must do nothing. Otherwise the second search
    // would be shorter than "Zo".
    stage.director.releaseKey(Key::backspace);
    stage.tap({300, 300});
    stage.director.releaseKey(Key::backspace);
    stage.tap({100, 100});
    EXPECT_THAT(searches, ElementsAre("Zoë", "Zo"));
    EXPECT_FALSE(stage.director.wantsText());
}

}  // namespace
}  // namespace engine
