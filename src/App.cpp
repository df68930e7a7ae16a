/*
 * Sets up one run of the game, drives it and tears it down. The login view is shown before the
 * script update begins, and the update's callback enters the game with the same install folder.
 * Code reached from here finds the run through app() and director(), so a Scope has to be held
 * around the calls.
 */
#include "src/App.h"

#include "engine/files/Files.h"
#include "native/Platform.h"
#include "src/Common/Config.h"
#include "src/Entrance.h"
#include "src/ScriptUpdate.h"
#include "src/UI/login/LoginView.h"

namespace valtoria {
namespace {

void showStartView() {
    auto scene = create<SceneNode>();
    scene->add(create<LoginView>());
    scene->addKeyListener([](Key key) {
        if (key == Key::back) director().quit();
    });
    director().replaceScene(*scene);
}

}  // namespace

App::App(Outside outside, native::Platform& platform, const Config& config)
    : platform_(platform), config_(config), director_(outside) {}

App::~App() {
    // Destructors of nodes and singletons may ask for app() or director(), so this run must be the
    // current one while they go.
    const Scope scope(*this);
    director_.shutDown();
    while (!instances_.empty()) {
        // Off the list first, because a destructor may look at the list.
        const auto youngest = std::move(instances_.back().object);
        instances_.pop_back();
    }
    director_.endFrame();
}

void App::start(const std::string& installFolder) {
    platform_.attach(director_);
    director_.files().addSearchPath(installFolder + "/res");
    showStartView();
    updateScripts([installFolder] { enterGame(installFolder); });
}

void App::update(Seconds elapsed) {
    platform_.poll(director_.now());
    director_.update(elapsed);
}

native::Target App::target() const {
    return platform_.target;
}

native::Preferences& App::preferences() const {
    return platform_.preferences;
}

void* App::findInstance(const void* type) const {
    const auto found = std::ranges::find(instances_, type, &Instance::type);
    return found == instances_.end() ? nullptr : found->object.get();
}

// instance() adopts an object only after its constructor has returned. Singletons which that
// constructor asked for therefore stand earlier in the list and are destroyed later.
void App::adoptInstance(const void* type, std::shared_ptr<void> object) {
    instances_.push_back({type, std::move(object)});
}

}  // namespace valtoria
