#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/LogSink.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneNode.h"

namespace engine {

class Audio;
class Files;
class InputDispatcher;
class Renderer;
class Scheduler;
class TextureCache;

/// What the engine is handed from outside. All of it outlives the Director.
struct Outside {
    Renderer& renderer;
    Audio& audio;
    const WallClock& wallClock;
    Random& random;
    LogSink& log;
};

/// Runs the scenes. Whoever drives it holds a `Current<Director>::Scope` around every call.
class Director {
public:
    explicit Director(Outside outside);
    ~Director();

    // One frame is: input, `update`, `draw` (which tests leave out), `endFrame`.

    void touch(TouchPhase phase, Vec2 position);
    void releaseKey(Key key);
    /// Typed text, for the text field that has the focus.
    void typeText(std::string_view utf8);
    /// Switches scenes when asked to, then advances the clock, the actions and the updates.
    void update(Seconds elapsed);
    void draw();
    /// Destroys what was removed, finished or never used during the frame, then has the textures let go of what only
    /// that held.
    void endFrame();

    // Scenes change at the start of the next update, or of a later one while a new scene is not ready to show. Of
    // several requests in one frame only the outcome enters.

    /// Replaces the top scene, or starts the first.
    void replaceScene(SceneNode& scene);
    /// Replaces the top scene and drops all that it covers.
    void replaceAllScenes(SceneNode& scene);
    void pushScene(SceneNode& scene);
    void popScene();
    Handle<SceneNode> runningScene() const;

    /// A node above every scene that always runs: for timers that outlive scenes, and for the platform's own sheets.
    Node& overlay();

    // Where a touch would go, without delivering one. Controls and listeners without `began` are known in advance;
    // any other listener is taken to let the touch pass.

    /// The shown nodes that listen to touches, top-most first.
    std::vector<Handle<Node>> touchListeners() const;
    Handle<Node> swallowerAt(Vec2 position) const;
    /// Whether one of the node's listeners would be offered a touch there.
    bool touchReaches(const Node& node, Vec2 position) const;
    /// Whether a text field has the focus.
    bool wantsText() const;

    /// Asks whoever runs the frame loop to stop.
    void quit();
    bool hasQuit() const;
    /// Lets every scene exit and destroys all nodes. The owner calls it while what the nodes refer to still exists.
    void shutDown();

    /// The frame clock: the sum of all updates.
    Seconds now() const;
    std::chrono::seconds wallTime() const;
    Random& random();
    Files& files();
    TextureCache& textures();
    Renderer& renderer();
    Audio& audio();
    LogSink& log();

    /// Logs, once per name, art that was asked for and not found. The game goes on without it; a test fails.
    void reportMissing(std::string_view name);
    const std::vector<std::string>& missing() const;

    /// For the engine's own nodes.
    Scheduler& scheduler();
    InputDispatcher& input();

private:
    friend void keepUntilFrameEnd(std::shared_ptr<const void> object);

    void switchScene();
    void dropScene(SceneNode& scene);

    struct State;
    std::unique_ptr<State> state_;
};

inline Director& director() {
    return Current<Director>::get();
}

}  // namespace engine
