#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>

#include "src/App.h"
#include "src/Common/Config.h"
#include "tests/support/Failure.h"
#include "tests/support/Recorders.h"
#include "tests/support/Screen.h"
#include "tests/support/ScriptedServer.h"

namespace native {
class OfflinePlatform;
struct OfflineDisk;
}  // namespace native

namespace valtoria {

struct GameOptions {
    native::Target target = native::Target::android;
    std::string package{Config::kVideoPackage};
    /// Of the game's chance and of the server's.
    std::uint64_t seed = 1;
    /// Makes the player well-off at this level, with every machine open. `server.core().setUp` sets single values.
    std::optional<int> level = {};
    /// The most results in a batch. With 1 nothing is cached, so a forced result is always the very next.
    int batchSize = 3;
    /// As after a real installation, the start-up zips, logos and machines have yet to be downloaded. Otherwise they
    /// are all there, which is much faster.
    bool freshInstall = false;
    /// Any further change to the settings.
    std::function<void(Config&)> configure = {};
    /// Has every frame drawn here, for measuring. Screenshots are then not to be had.
    Renderer* renderer = nullptr;
};

/// The whole game on a virtual clock, undrawn, against the practice server. While it lives, `app()`, `director()` and
/// every `getInstance()` are its own. What it cannot do it throws as a Failure. See docs/testing.md.
class Game : public Screen {
public:
    static constexpr Seconds kFrame = frames(1);

    /// No frame has run yet, so that the server and the stores can still be prepared.
    explicit Game(GameOptions options = {});
    /// Reports art that was asked for and not found.
    ~Game();

    // The way in

    /// Runs until the login choice is offered.
    void reachChoice();
    /// Runs until the lobby has opened, choosing to play as a guest if asked.
    void enterLobby();
    /// The same as a player of the social network.
    void enterLobbyConnected();
    /// Logs in and then runs a scene with nothing on it, as a stage for one dialog or widget.
    void enterEmptyScene();
    /// Ends the game without warning and starts it anew. The stores, the downloads and the server stay.
    void restart();
    bool hasQuit() const;

    // Time

    void frame();
    void advance(Seconds time);
    /// Runs until `done` and gives the time that took. Throws when `limit` passes first.
    Seconds until(const std::function<bool()>& done, Seconds limit = 60s,
                  std::source_location caller = std::source_location::current());
    /// Runs until a T is shown, or one at `path`.
    template <class T = Node>
    T& await(std::string_view path = {}, Seconds limit = 60s) {
        runUntil([&] { return shows<T>(path); }, limit);
        return get<T>(path);
    }
    /// Moves the wall clock, the server's too, without running any frame.
    void skipTime(std::chrono::seconds time);

    // The finger. Each step is followed by one frame.

    /// Taps the middle of a node through real hit-testing. Throws when it is not shown, is disabled or is covered.
    void tap(std::string_view path);
    void tap(const Node& node);
    /// Runs until the node can be tapped and has stopped moving, and taps it.
    void tapWhenReady(std::string_view path, Seconds limit = 60s);
    /// Whatever is there.
    void tapAt(Vec2 point);
    void press(std::string_view path);
    void pressAt(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    void hold(std::string_view path, Seconds time);
    void drag(Vec2 from, Vec2 to, Seconds time = 0.2s);
    void type(std::string_view text);
    void key(Key key);
    /// The back key, after waiting out the debounce of the last press.
    void back();

    // What came of it

    Json lastSent(std::string_view command) const { return server.lastSent(command); }
    /// Art that was asked for and not found. Taking it marks it as expected.
    std::vector<std::string> takeMissing();

    /// Draws the screen into a PNG file, at 1600 x 900 or, when not `large`, 800 x 450.
    void screenshot(const std::filesystem::path& file, bool large = true);
    /// Saves "<name>.png" in the folder that the environment variable VALTORIA_SHOTS names; without it, does nothing.
    void shot(std::string_view name);

    /// The stand-ins of this run: the services, and the downloads, which can be failed or delayed.
    native::OfflinePlatform& platform();
    const std::filesystem::path& dataFolder() const;
    /// What outlasts a restart: preferences, database, secrets, notifications and opened addresses.
    native::OfflineDisk& disk();

    /// Runs the game's share of each frame, which it is handed, so that it can be timed.
    std::function<void(const Callback& run)> aroundFrame;

    RecordingLog log;
    RecordingAudio audio;
    ScriptedServer server;

private:
    struct Machine;
    struct Run;

    void start();
    void stop();
    bool runUntil(const std::function<bool()>& done, Seconds limit);
    void touch(TouchPhase phase, Vec2 point);

    std::unique_ptr<Machine> machine_;
    std::unique_ptr<Run> run_;
    Vec2 finger_;
};

}  // namespace valtoria
