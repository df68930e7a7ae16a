/*
 * Puts a modal layer over the scene and lets its content pop in from nothing. A subclass fills
 * root from initLayout, which ctor calls last, when root already stands at the centre.
 */
#include "src/UI/common/ImageDialog.h"

#include <utility>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "src/UI/common/Scene.h"

namespace valtoria {
namespace {

constexpr int kDialogZ = 10;

}  // namespace

void ImageDialog::ctor(Callback event, Color background) {
    event_ = std::move(event);
    addTouchListener({});
    add(create<ColorLayer>(background), -1);
    root = add(create<Node>(), kDesignCenter);
    root->setScale(0);
    initLayout();
}

void ImageDialog::show() {
    Handle<Node> scene = director().runningScene();
    if (!scene) scene = kovi::scene();
    if (!scene) return;
    scene->addChild(*this, kDialogZ);
    root->runAction(act::sequence({act::scaleTo(0.3s, 1.06F), act::scaleTo(0.1s, 1)}));
}

void ImageDialog::hide(bool fire) {
    // The event is moved out before it is called, so it fires at most once, even if it calls hide
    // again itself.
    if (fire && event_) std::exchange(event_, {})();
    removeFromParent();
}

}  // namespace valtoria
