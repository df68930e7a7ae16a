/*
 * Runs the pick from the entrance of the boxes to the handover to the result. A touched box calls
 * chooseBox with its index, which gives every box its value and starts a timer; when that runs
 * out, hide closes the dialog and passes the same data on to the controller. The choice of box
 * affects what is shown, never data_.
 */
#include "src/UI/lobby/MegaBonusDialog.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/Common/Music.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/UI/lobby/MegaBonusBox.h"

namespace valtoria {
namespace {

constexpr Vec2 kMiddleBox{400, 205};
constexpr float kBoxPitch = 220;
constexpr Vec2 kNotePlace{400, 62};
constexpr Seconds kLampBeat = 0.5s;
constexpr Seconds kRevealTime = 4s;

/// What the other boxes may be said to have held, in a random order.
std::vector<int> decoysFor(int multiple) {
    std::vector decoys{3, 6, 10};
    // A multiple of 6 leaves 3 and 10; one that is not in the list leaves all three. Either way
    // there are at least two, enough for the boxes not chosen.
    std::erase(decoys, multiple);
    // A generator of its own, because seeding the game's from the clock would spoil that for everyone else.
    Random(static_cast<std::uint64_t>(director().wallTime().count())).shuffle(decoys);
    return decoys;
}

}  // namespace

void MegaBonusDialog::ctor(LobbyFooterControl& ctl, const MegaBonusData& data) {
    ctl_ = &ctl;
    data_ = data;
    setName("MegaBonusDialog");
    CCSNode::ctor("megabonus/bg.csb");
}

void MegaBonusDialog::show() {
    addToScene();
    startLamps();
    for (int index = 1; index <= kBoxes; ++index) {
        const auto box = create<MegaBonusBox>([this, index] { chooseBox(index); });
        // The boxes stand at x 180, 400 and 620, with the second in the middle.
        box->setPosition(kMiddleBox + Vec2{static_cast<float>(index - 2) * kBoxPitch, 0});
        box->show(*this, index);
        boxes_[index - 1] = box;
    }
    note_ = add(create<Sprite>("megabonus/selectaprize.png"), kNotePlace);
    kovi::stopMusic("game0");
    kovi::playMusic("game4");
}

void MegaBonusDialog::startLamps() {
    for (const char* name : {"deng1", "deng2"}) {
        const auto group = node->child(name);
        std::vector<std::string> pictures{"megabonus/deng2.png", "megabonus/deng3.png"};
        for (std::size_t lamp = 1; lamp <= group->childCount(); ++lamp) {
            group->child<Sprite>(std::to_string(lamp))->runAction(act::forever(act::animate(pictures, kLampBeat)));
            // Swapping the two pictures after each lamp puts neighbours in opposite phase. The
            // lamps are found by name, so the children of a group must be numbered from 1 without
            // gaps.
            std::swap(pictures.front(), pictures.back());
        }
    }
}

void MegaBonusDialog::chooseBox(int index) {
    const std::vector<int> decoys = decoysFor(data_.multiple);
    auto decoy = decoys.begin();
    for (int box = 1; box <= kBoxes; ++box) {
        // The iterator moves on for unchosen boxes alone. If box 2 is touched with a multiple of 6
        // and the decoys are 10 and 3, the boxes show 10, 6 and 3. Calling every box also takes
        // away its touch listener, so there is no second pick.
        boxes_[box - 1]->chooseBox(box == index, box == index ? data_.multiple : *decoy++);
    }
    after(kRevealTime, [this] { hide(); });
    note_->runAction(act::fadeOut(0.3s));
    kovi::playMusic("game6");
}

void MegaBonusDialog::hide() {
    if (close({.fadeOut = 0.1s})) ctl_->showMegaBonusSubmitDialog(data_);
}

}  // namespace valtoria
