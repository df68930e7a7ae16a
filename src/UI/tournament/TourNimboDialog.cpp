/*
 * Shows one of two halves of the same layout: the end of a tournament, or a prize with its coins.
 * show() picks the half by wellDone, adds the texts, and then starts the animation and puts the
 * dialog in the scene.
 */
#include "src/UI/tournament/TourNimboDialog.h"

#include "src/UI/tournament/TourArt.h"

namespace valtoria {
namespace {

constexpr FrameRange kOpening{0, 20};
constexpr FrameRange kLight{20, 260};

}  // namespace

void TourNimboDialog::ctor() {
    CCSNode::ctor(tourArt("nimbodialog/tourDialog.csb"));
}

void TourNimboDialog::loadControls() {
    // The buttons of both halves are wired, since nothing here depends on which half is shown.
    for (const char* button : {"beituo/close", "beituo/welldone/ok", "beituo/congratulation/claim"}) {
        addTouchEvent(button, [this] { hide(); });
    }
}

void TourNimboDialog::show(TourNimboData data) {
    event = std::move(data.event);
    setShown("beituo/welldone", data.wellDone);
    setShown("beituo/congratulation", !data.wellDone);
    // The coins are ignored for a finished tournament, and the note for a prize.
    if (data.wellDone) {
        addText(data.txt, 0, 20, 400)->setLineHeight(30);
        if (!data.note.empty()) addText(data.note, -58, 14, 500);
    } else {
        addText(data.txt, 22, 20, 400)->setLineHeight(25);
        const auto prize = addLabel("beituo", 5, COIN_PARSER(data.coins), {0, -38});
        prize->setName("prize");
        prize->setScale(0.6F);
    }
    // Frames 0 to 20 play once, then 20 to 260 repeat.
    runTimeLineThenLoop(kOpening, kLight);
    showMask(kOpening.duration());
    addToScene();
}

Handle<Label> TourNimboDialog::addText(std::string_view text, float y, float size, float width) {
    const auto label = addLabel("beituo", 12, text, {0, y}, size);
    label->setAlign(Align::center);
    label->setWrapWidth(width);
    return label;
}

}  // namespace valtoria
