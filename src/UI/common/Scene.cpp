/*
 * Ties a screen to the director and records which scene is current. run, push and pop hand scenes
 * to the director, onEnter makes the entered scene the current one, and onExit clears what
 * belonged to it. Content sits on an inner layer, whose touch listener passes each phase to
 * onTouchEvent.
 */
#include "src/UI/common/Scene.h"

#include "engine/render/TextureCache.h"
#include "src/App.h"
#include "src/Common/BackKey.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Network/ConnectLost.h"
#include "src/UI/common/ExitDialog.h"

namespace valtoria {
namespace {

struct CurrentScene {
    Handle<Scene> scene;
};

void offerToQuit() {
    // The quit prompt gets the back key only if the event control has returned false.
    if (!EventControl::getInstance().tryExitGame()) ExitDialog::getInstance().onBackSpace();
}

}  // namespace

Handle<Scene> kovi::scene() {
    return app().instance<CurrentScene>().scene;
}

void kovi::setScene(Scene& scene) {
    app().instance<CurrentScene>().scene = &scene;
}

void Scene::ctor() {
    layer_ = add(create<Node>());
    layer_->setSize(kDesignSize);
}

void Scene::addNode(Node& node, int z) {
    layer_->addChild(node, z);
}

void Scene::run() {
    director().replaceAllScenes(*this);
    kovi::addKeyboardEvent(*this, offerToQuit, false);
}

void Scene::push() {
    director().pushScene(*this);
}

void Scene::pop() {
    director().popScene();
}

bool Scene::onTouchEvent(const Touch&, TouchPhase) {
    return true;
}

void Scene::onEnter() {
    // A scene enters again after it has been covered, and the flag keeps it from adding a second
    // listener, which would report each touch twice.
    if (!std::exchange(isListening_, true)) {
        const auto hear = [this](TouchPhase phase) {
            return [this, phase](const Touch& touch) { onTouchEvent(touch, phase); };
        };
        layer_->addTouchListener(
            {.began = [this](const Touch& touch) { return onTouchEvent(touch, TouchPhase::began); },
             .moved = hear(TouchPhase::moved),
             .ended = hear(TouchPhase::ended),
             .cancelled = hear(TouchPhase::cancelled),
             .swallows = false});
    }
    // Set before ConnectLost is told, so that kovi::scene() already gives this scene there.
    kovi::setScene(*this);
    ConnectLost::getInstance().onSceneEntered();
}

void Scene::onExit() {
    // Runs when the scene is covered as well, so a timer in its group that is needed after the
    // return has to be started again in onEnter.
    TimerCallFunc::getInstance().clearGroup(Handle<Node>(this));
    // A covered scene comes back, and will want what it has loaded ahead.
    if (!isCovered()) director().textures().releaseUnused();
}

}  // namespace valtoria
