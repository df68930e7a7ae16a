/*
 * Runs the frame and decides which scene shows. Requests for scenes only edit a stack; a later
 * update compares its top with the running scene and switches once the new one is ready or has
 * been held long enough. Scenes that leave while still on the stack are kept as covered, and the
 * others are stopped. Whatever is removed goes into a list of released objects, which endFrame
 * empties before the texture cache ends its own frame, so that pictures held only by dead nodes
 * can go too.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/actions/Scheduler.h"
#include "engine/files/Files.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using Scenes = std::vector<std::shared_ptr<SceneNode>>;

/// However long a new scene would take to be ready to show, the one that shows gives way after this: a tap is seen
/// to be answered.
constexpr Seconds kLongestHold = 0.1s;

bool contains(const Scenes& scenes, const std::shared_ptr<SceneNode>& scene) {
    return std::ranges::find(scenes, scene) != scenes.end();
}

}  // namespace

struct Director::State {
    explicit State(Outside given) : outside(given), textures(files, given.renderer), canvas(given.renderer) {}

    // The second entry is null until the first scene has entered.
    std::array<Node*, 2> roots() const { return {overlay.get(), running.get()}; }
    std::shared_ptr<SceneNode> wantedScene() const { return stack.empty() ? nullptr : stack.back(); }

    /// A scene that comes back from under another has shown before, and the first has nothing to stand in for it.
    bool isReadyToSwitch() {
        const auto wanted = wantedScene();
        if (!wanted || !running || wanted == running || contains(covered, wanted)) return true;
        // The clock restarts whenever another scene is wanted. With updates of 0.04 s, a scene
        // that is never ready is refused at 0, 0.04 and 0.08 s of waiting and let through at 0.12
        // s.
        if (held.lock() != wanted) {
            held = wanted;
            heldSince = now;
        }
        return now - heldSince >= kLongestHold || wanted->isReadyToShow();
    }

    /// The scene stays alive for the rest of the frame, like any removed node.
    void dropTopOfStack() {
        // The stack must not be empty; callers check that first.
        released.push_back(std::move(stack.back()));
        stack.pop_back();
    }

    Outside outside;
    // Must stay declared before `textures`, which is constructed with a reference to it and has to
    // be destroyed first.
    Files files;
    TextureCache textures;
    Canvas canvas;
    Scheduler scheduler;
    InputDispatcher input;
    std::vector<std::string> missing;
    std::vector<std::shared_ptr<const void>> released;
    std::shared_ptr<Node> overlay = construct<Node>();
    Scenes stack;  ///< As asked for; `running` and `covered` follow it at the next update.
    std::shared_ptr<SceneNode> running;
    Scenes covered;
    Seconds now{};
    /// The new scene that the one shown stands in for, and since when.
    std::weak_ptr<SceneNode> held;
    Seconds heldSince{};
    bool stackChanged = false;
    bool hasQuit = false;
};

void keepUntilFrameEnd(std::shared_ptr<const void> object) {
    // Without a current Director there is no frame to wait for, and this reference is dropped on
    // return.
    if (Director* current = Current<Director>::find()) current->state_->released.push_back(std::move(object));
}

Director::Director(Outside outside) : state_(std::make_unique<State>(outside)) {
    state_->overlay->enterTree();
}

Director::~Director() {
    // Exit hooks and destructors that run during the shutdown look up the current Director, for
    // instance through keepUntilFrameEnd.
    const Current<Director>::Scope scope(*this);
    shutDown();
}

void Director::touch(TouchPhase phase, Vec2 position) {
    state_->input.touch(state_->roots(), phase, position);
}

void Director::releaseKey(Key key) {
    state_->input.releaseKey(state_->roots(), key);
}

void Director::typeText(std::string_view utf8) {
    state_->input.typeText(utf8);
}

void Director::update(Seconds elapsed) {
    // A refused switch leaves `stackChanged` set, so each update tries again. Switching before the
    // scheduler advances means that a new scene has entered by the time this frame's actions run.
    if (state_->stackChanged && state_->isReadyToSwitch()) switchScene();
    state_->now += elapsed;
    state_->scheduler.advance(elapsed);
    state_->textures.update();
}

void Director::draw() {
    Canvas& canvas = state_->canvas;
    canvas.beginFrame();
    if (state_->running) state_->running->render(canvas);
    state_->overlay->render(canvas);
    canvas.endFrame();
}

void Director::endFrame() {
    state_->scheduler.sweep();
    // One at a time, because a destructor may release more.
    for (auto& released = state_->released; !released.empty();) {
        // The object leaves the list before its destructor runs at the end of this pass, so the
        // destructor can append to the list; the next pass takes what it added.
        const auto last = std::move(released.back());
        released.pop_back();
    }
    state_->textures.endFrame();
}

void Director::replaceScene(SceneNode& scene) {
    // With A below B on the stack, replacing by C gives A, C: A stays covered and B goes. On an
    // empty stack this is a plain push.
    if (!state_->stack.empty()) state_->dropTopOfStack();
    pushScene(scene);
}

void Director::replaceAllScenes(SceneNode& scene) {
    while (!state_->stack.empty()) state_->dropTopOfStack();
    pushScene(scene);
}

void Director::pushScene(SceneNode& scene) {
    state_->stack.push_back(std::static_pointer_cast<SceneNode>(scene.shared_from_this()));
    state_->stackChanged = true;
}

void Director::popScene() {
    if (state_->stack.size() < 2) return;  // There would be nothing left to show.
    state_->dropTopOfStack();
    state_->stackChanged = true;
}

void Director::switchScene() {
    State& state = *state_;
    // A scene pushed and popped again between two updates leaves the running one on top, and then
    // nothing exits or enters.
    if (state.running && state.running != state.wantedScene()) {
        state.input.cancelTouch();
        SceneNode& leaving = *state.running;
        // Set before the exit, so that the scene's exit code can tell being covered from leaving
        // for good.
        leaving.covered_ = contains(state.stack, state.running);
        leaving.exitTree();
        if (leaving.covered_) {
            state.covered.push_back(std::move(state.running));
        } else {
            leaving.stopTree();
            state.released.push_back(std::move(state.running));
        }
    }
    // What the exit asked for is part of this switch; what is asked for from here on waits for the next.
    state.stackChanged = false;
    // Walks a copy, latest covered first, because the loop erases from `covered`. If B runs above
    // a covered A and C replaces all scenes, B has left above and A is dropped here.
    for (const auto& scene : Scenes(state.covered.rbegin(), state.covered.rend())) {
        if (contains(state.stack, scene)) continue;
        std::erase(state.covered, scene);
        dropScene(*scene);
    }
    // `running` is null here only if its scene was moved out above or there was none; otherwise it
    // is still the wanted one and must not enter twice.
    if (state.running || state.stack.empty()) return;
    state.running = state.wantedScene();
    std::erase(state.covered, state.running);
    // `covered_` is cleared only after entering, so a scene that comes back can tell this from its
    // first entry.
    state.running->enterTree();
    state.running->covered_ = false;
    state.running->onTransitionFinish();
}

void Director::dropScene(SceneNode& scene) {
    // The scene already left the tree when it was covered, so only its exit hook runs here, with
    // `covered_` cleared to mark the exit as final. The released list keeps it alive meanwhile.
    state_->released.push_back(scene.shared_from_this());
    scene.covered_ = false;
    scene.onExit();
    scene.stopTree();
}

Handle<SceneNode> Director::runningScene() const {
    return state_->running.get();
}

Node& Director::overlay() {
    return *state_->overlay;
}

std::vector<Handle<Node>> Director::touchListeners() const {
    return InputDispatcher::touchListeners(state_->roots());
}

Handle<Node> Director::swallowerAt(Vec2 position) const {
    return InputDispatcher::swallowerAt(state_->roots(), position);
}

bool Director::touchReaches(const Node& node, Vec2 position) const {
    return InputDispatcher::touchReaches(state_->roots(), node, position);
}

bool Director::wantsText() const {
    return state_->input.textFocus() != nullptr;
}

void Director::quit() {
    state_->hasQuit = true;
}

bool Director::hasQuit() const {
    return state_->hasQuit;
}

void Director::shutDown() {
    State& state = *state_;
    // An exit may ask for another scene; none may enter now.
    state.stack.clear();
    if (state.running) {
        state.running->exitTree();
        state.running->stopTree();
        state.released.push_back(std::move(state.running));
    }
    // Each scene is popped only after dropScene has given it another owner. Scenes that these
    // exits push are then dropped without ever entering.
    for (; !state.covered.empty(); state.covered.pop_back()) dropScene(*state.covered.back());
    while (!state.stack.empty()) state.dropTopOfStack();
    state.input.cancelTouch();
    state.overlay->removeAllChildren();
    state.overlay->stopTree();
    state.overlay->listeners_.clear();
    // Destroys all that was released while the scheduler, files and textures still exist, as the
    // destructors may need them.
    endFrame();
}

Seconds Director::now() const {
    return state_->now;
}

std::chrono::seconds Director::wallTime() const {
    return state_->outside.wallClock.now();
}

Random& Director::random() {
    return state_->outside.random;
}

Files& Director::files() {
    return state_->files;
}

Renderer& Director::renderer() {
    return state_->outside.renderer;
}

TextureCache& Director::textures() {
    return state_->textures;
}

Audio& Director::audio() {
    return state_->outside.audio;
}

LogSink& Director::log() {
    return state_->outside.log;
}

void Director::reportMissing(std::string_view name) {
    // The same name may be asked for on every frame, so only its first miss is logged.
    if (std::ranges::find(state_->missing, name) != state_->missing.end()) return;
    state_->missing.emplace_back(name);
    log().write(fmt::format("missing art: {}", name));
}

const std::vector<std::string>& Director::missing() const {
    return state_->missing;
}

Scheduler& Director::scheduler() {
    return state_->scheduler;
}

InputDispatcher& Director::input() {
    return state_->input;
}

}  // namespace engine
