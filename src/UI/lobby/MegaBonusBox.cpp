/*
 * Plays one gift box through its timeline: entrance, idle loop, and then either the opening or a
 * late look at what it held. show starts the entrance, and a touch on the box picture is reported
 * through the callback. The owner answers with chooseBox, which ends touching, puts the value in
 * place and branches into open or passOver.
 */
#include "src/UI/lobby/MegaBonusBox.h"

#include <fmt/format.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace valtoria {
namespace {

constexpr FrameRange kIdle{0, 90};
constexpr FrameRange kOpening{100, 170};
constexpr int kEntranceFramesPerBox = 30;
constexpr Seconds kOpeningDelay = 1.1s;
constexpr Seconds kDecoyDelay = 146_frames;
constexpr Color kDecoyShade{99, 44, 44};
constexpr std::array kParticles{"liwuhe1/Particle_2", "Particle_3"};

}  // namespace

void MegaBonusBox::ctor(Callback onTouched) {
    CCSNode::ctor("megabonus/box.csb");
    root_ = node->child("liwuhe1");
    for (const char* path : kParticles) node->child<ParticleSystem>(path)->stop();
    Node& picture = *root_->child("liwuhe");
    // The id is kept so that chooseBox can remove this listener. Touches count on the box picture
    // itself, not on the whole scene file around it.
    listener_ = picture.addTouchListener({
        .ended = [onTouched = std::move(onTouched)](const Touch&) { onTouched(); },
        .covers = [&picture](Vec2 point) { return picture.hits(point); },
    });
}

void MegaBonusBox::show(Node& parent, int index) {
    setName(fmt::format("box{}", index));
    parent.addChild(*this, 3);
    // Each box enters the same frames at a different point and therefore reaches the idle loop at
    // a different time: box 1 starts at frame 60, box 2 at 30 and box 3 at 0. A higher index would
    // start below frame 0.
    runTimeLineThenLoop({kIdle.to - kEntranceFramesPerBox * index, kIdle.to}, kIdle);
}

void MegaBonusBox::chooseBox(bool chosen, int value) {
    stopAllActions();
    root_->child("liwuhe")->removeListener(listener_);
    setValue(value);
    chosen ? open() : passOver();
}

void MegaBonusBox::setValue(int value) {
    const auto holder = root_->child<Sprite>("6");
    // The picture is looked up by value, 6 giving megabonus/6.png. A value without a picture is
    // written as text, "x6", on the emptied holder.
    const std::string picture = fmt::format("megabonus/{}.png", value);
    if (director().files().exists(picture)) return holder->setPicture(picture);
    holder->setPicture({});
    holder->add(FONTS::create(23, fmt::format("x{}", value)), holder->size().center())->setScale(0.8F);
}

void MegaBonusBox::open() {
    for (const char* path : kParticles) node->child<ParticleSystem>(path)->restart();
    after(kOpeningDelay, [this] {
        // The idle loop is still running at this point and has to stop before the opening frames
        // take over.
        pauseTimeLine();
        runTimeLine(kOpening);
    });
}

void MegaBonusBox::passOver() {
    root_->child("guang1")->setVisible(false);
    after(kDecoyDelay, [this] {
        // The idle frames would hide the value again.
        pauseTimeLine();
        root_->child("liwuhe")->setVisible(false);
        const auto value = root_->child("6");
        value->setScale(1);
        value->setOpacity(255);
        value->setColor(kDecoyShade);
    });
}

}  // namespace valtoria
