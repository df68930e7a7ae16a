/*
 * Loads a layout and takes the dialog built on it through opening, idling and closing. `init`
 * fills `node`, on which the timeline and control helpers depend, so they need a loaded layout.
 * `close` plays the last frames while the mask fades, and then leaves the callback and the removal
 * to the base `hide`.
 */
#include "src/UI/common/CCSNode.h"

#include <utility>

#include "engine/scene/ColorLayer.h"
#include "src/Common/BackKey.h"
#include "src/UI/common/Scene.h"
#include "src/UI/common/Widget.h"

namespace valtoria {

void CCSNode::ctor(std::string_view csbPath) {
    if (!csbPath.empty()) init(csbPath);
}

void CCSNode::init(std::string_view csbPath) {
    // The order matters to overrides: `loadPlist` runs before the layout is created, and
    // `loadControls` once `node` is set, so that it can look up children.
    loadPlist();
    node = add(create<Layout>(csbPath));
    loadControls();
    csb = csbPath;
    addCCSNodeEventListener();
}

void CCSNode::addCCSNodeEventListener() {
    addTouchListener({});
}

void CCSNode::addToScene(int z) {
    if (const auto scene = kovi::scene()) scene->addChild(*this, z);
}

void CCSNode::hide() {
    // The callback is emptied before it runs, so a `hide` called from inside it cannot run it
    // again.
    if (const Callback due = std::exchange(event, {})) due();
    removeFromParent();
}

bool CCSNode::beginHiding() {
    return !std::exchange(hiding_, true);
}

bool CCSNode::close(Closing closing) {
    if (!beginHiding()) return false;
    const Seconds frameTime = closing.frames.duration();
    if (frameTime > 0s) {
        // Starting a timeline does not stop earlier ones, so an opening or idle loop would play on
        // under the closing frames.
        node->stopAllActions();
        runTimeLine(closing.frames);
    }
    hideMask(closing.maskFade.value_or(frameTime));

    std::vector steps{act::delay(frameTime)};
    if (closing.fadeOut > 0s) steps.push_back(act::fadeOut(closing.fadeOut));
    // One step for both, because the removal ends whatever step would follow.
    steps.push_back(act::call([this, then = std::move(closing.then)] {
        // The call names the base class on purpose. An override of `hide` usually calls `close`,
        // which would now return false because the flag is set, and the dialog would never be
        // removed.
        CCSNode::hide();
        if (then) then();
    }));
    runAction(act::sequence(std::move(steps)));
    return true;
}

void CCSNode::showMask(Seconds duration, float opacity) {
    CCSNodeMask = add(create<ColorLayer>(), -1);
    CCSNodeMask->runAction(act::fadeTo(duration, opacity));
}

void CCSNode::hideMask(Seconds duration) {
    if (!CCSNodeMask) return;
    // A mask still fading in would otherwise have two actions changing its opacity at once.
    CCSNodeMask->stopAllActions();
    CCSNodeMask->runAction(act::fadeOut(duration));
}

Seconds CCSNode::runTimeLine(FrameRange range, bool loop, double speed) {
    // Just the newest timeline is remembered, so `pauseTimeLine` leaves earlier ones running.
    currentTimeLine = loop ? node->loop(range, speed) : node->play(range, speed);
    return range.duration(speed);
}

void CCSNode::runTimeLineThenLoop(FrameRange opening, FrameRange idle) {
    after(runTimeLine(opening), [this, idle] {
        // If closing began during the opening, the idle loop would start over the closing frames.
        if (!hiding_) runTimeLine(idle, true);
    });
}

void CCSNode::pauseTimeLine() {
    if (currentTimeLine) currentTimeLine->pause();
}

Handle<Button> CCSNode::addTouchEvent(std::string_view path, Callback action) {
    return addTouchEvent(node->child<Button>(path), std::move(action));
}

Handle<Button> CCSNode::addTouchEvent(Handle<Button> button, Callback action) {
    button->onTap(std::move(action));
    return button;
}

Handle<Button> CCSNode::onClick(std::string_view path, Callback action) {
    return onClick(node->child<Button>(path), std::move(action));
}

Handle<Button> CCSNode::onClick(Handle<Button> button, Callback action) {
    return addTouchEvent(std::move(button), Widget::withClickSound(std::move(action)));
}

void CCSNode::onBackKey(Callback action) {
    kovi::addKeyboardEvent(*this, std::move(action));
}

void CCSNode::hideOnBackKey() {
    onBackKey([this] { hide(); });
}

void CCSNode::swallowBackKey() {
    kovi::addKeyboardEvent(*this, {}, false);
}

Handle<Label> CCSNode::setText(std::string_view path, std::string_view text) {
    auto label = node->child<Label>(path);
    label->setString(text);
    return label;
}

Handle<Label> CCSNode::addLabel(std::string_view path, int font, std::string_view text, Vec2 offset, float size) {
    const auto holder = node->child(path);
    return holder->add(FONTS::create(font, text, size), holder->size().center() + offset);
}

void CCSNode::setShown(std::string_view path, bool shown) {
    node->child(path)->setVisible(shown);
}

Handle<Layout> playLayout(std::string_view file, Vec2 position, FrameRange frames, bool loop) {
    auto layout = create<Layout>(file);
    layout->setPosition(position);
    loop ? layout->loop(frames) : layout->play(frames);
    return layout;
}

}  // namespace valtoria
