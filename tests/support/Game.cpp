/*
 * Drives the whole game in a test, frame by frame, against an in-process server and an offline
 * platform. State is split by lifetime: Machine is the device and lasts as long as the Game, while
 * Run holds the app and is replaced by restart. Time passes through frame, which polls the server
 * and then updates the app; waiting, touching and typing all come down to it. Waits are therefore
 * measured in game time, and a wait in vain ends in a Failure that names the caller.
 */
#include "tests/support/Game.h"

#include "engine/files/Files.h"
#include "engine/render/OffscreenRenderer.h"
#include "native/OfflinePlatform.h"
#include "src/UI/common/Scene.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/FacebookLoginScene.h"
#include "tests/support/Installation.h"
#include "tests/support/TempFolder.h"

namespace valtoria {
namespace {

constexpr Seconds kBackDebounce = 0.3s;

Config makeConfig(const GameOptions& options) {
    Config config{.package = options.package,
                  .platform = "android",
                  .apiVersion = 20150618,
                  .cachedir = "cache",
                  .version = "test",
                  .logLevel = LOGLEVEL::DEBUG,
                  .target = options.target,
                  .resourceServer = "http://127.0.0.1/slots_game_0001/Resources/"};
    // Runs last, so a test can override all of the values above.
    if (options.configure) options.configure(config);
    return config;
}

}  // namespace

/// The player's device, which outlasts a run of the game.
struct Game::Machine {
    explicit Machine(const GameOptions& options)
        : config(makeConfig(options)),
          freshInstall(options.freshInstall),
          random(options.seed),
          window(options.renderer) {}

    const Config config;
    const bool freshInstall;
    const TempFolder dataFolder;
    native::OfflineDisk disk;
    Random random;
    // Null when no window was asked for; the game then renders offscreen and frames are not drawn
    // unless a screenshot needs it.
    Renderer* const window;
    OffscreenRenderer renderer;
};

// One run of the app, from start to quit. The order of the members matters: the app uses the
// platform, and the scope refers to the app, so they must be destroyed in reverse.
struct Game::Run {
    Run(Game& game, Machine& machine)
        : platform({.dataFolder = machine.dataFolder.path(),
                    .target = machine.config.target,
                    .resourceServer = machine.config.resourceServer},
                   machine.disk, game.server, installation::resourceFolder(), game.log),
          app({machine.window ? *machine.window : machine.renderer, game.audio, game.server.clock(), machine.random,
               game.log},
              platform.platform(), machine.config) {}

    native::OfflinePlatform platform;
    App app;
    App::Scope scope{app};
    bool started = false;
    // How many entries of the director's missing list takeMissing has already handed out.
    std::size_t missingTaken = 0;
    Seconds lastBack{0};
};

// The server's log callback keeps a pointer to this object, so a Game must stay where it was
// built.
Game::Game(GameOptions options)
    : server({.seed = options.seed,
              .level = options.level,
              .batchSize = options.batchSize,
              .log = [this](std::string_view text) { log.write(fmt::format("server: {}", text)); }}),
      machine_(std::make_unique<Machine>(options)) {
    start();
}

Game::~Game() {
    // There is no run if start threw during a restart.
    if (run_) stop();
}

void Game::start() {
    run_ = std::make_unique<Run>(*this, *machine_);
    // The start-up itself waits for the first frame, so that a test can prepare what it will meet.
    director().files().addSearchPath(installation::folder() / "res");
    if (!machine_->freshInstall) installation::addDownloadedArt(director().files());
}

void Game::stop() {
    // Must come before the run is reset, as the list lives in it. It is reported rather than
    // thrown because the destructor calls this too.
    if (const auto missing = takeMissing(); !missing.empty()) {
        reportFailure(fmt::format("missing art: {}", fmt::join(missing, ", ")));
    }
    // The app goes first, while its connection still stands. Server and audio belong to the Game
    // and live on, so the connection and the sounds have to be ended by hand.
    run_.reset();
    server.hangUp();
    audio.stopMusic();
    audio.stopAllEffects();
}

void Game::restart() {
    stop();
    start();
}

bool Game::hasQuit() const {
    return director().hasQuit();
}

void Game::reachChoice() {
    await<FacebookLoginScene>();
}

void Game::enterLobby() {
    // A returning player may be taken to the lobby without being asked how to log in.
    until([&] { return shows<FacebookLoginScene>() || shows<LobbyScene>(); });
    if (shows<FacebookLoginScene>()) tapWhenReady("later");
    await<LobbyScene>();
}

void Game::enterLobbyConnected() {
    reachChoice();
    tapWhenReady("connect");
    // The platform's sheet may be skipped, so either outcome ends the wait.
    until([&] { return shows("sheet") || shows<LobbyScene>(); });
    if (shows("sheet")) tapWhenReady("sheet/confirm");
    await<LobbyScene>();
}

void Game::enterEmptyScene() {
    enterLobby();
    create<Scene>()->run();
    frame();
}

void Game::frame() {
    // The first frame of a run starts the app; exchange makes sure that it happens once.
    if (!std::exchange(run_->started, true)) run_->app.start(installation::folder());
    // Polled before the update, so that replies due now reach the app within the same frame.
    server.poll(kFrame);
    const auto run = [this] {
        run_->app.update(kFrame);
        if (machine_->window) director().draw();
        director().endFrame();
    };
    // A hook gets the frame's work as a function and has to call it, or the game stands still.
    aroundFrame ? aroundFrame(run) : run();
}

void Game::advance(Seconds time) {
    // Rounds to whole frames, so less than half of kFrame runs none.
    for (auto left = std::llround(time / kFrame); left > 0; --left) frame();
}

bool Game::runUntil(const std::function<bool()>& done, Seconds limit) {
    // The condition is tested before the first frame and after the last: a limit of three frames
    // gives four tests, and a limit of zero still gives one.
    for (auto left = std::llround(limit / kFrame); !done(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

Seconds Game::until(const std::function<bool()>& done, Seconds limit, std::source_location caller) {
    const Seconds begin = director().now();
    if (runUntil(done, limit)) return director().now() - begin;
    throw Failure(
        fmt::format("{}:{}: waited {:g} s in vain ({})", caller.file_name(), caller.line(), limit.count(), summary()));
}

void Game::skipTime(std::chrono::seconds time) {
    // Moves the clock without running a frame, so the game sees the jump at the next one.
    server.clock().advance(time);
}

void Game::touch(TouchPhase phase, Vec2 point) {
    // Remembered for release, which takes no point of its own.
    finger_ = point;
    director().touch(phase, point);
    frame();
}

void Game::tap(std::string_view path) {
    tapAt(aimAt(path));
}

void Game::tap(const Node& node) {
    tapAt(aimAt(node));
}

void Game::tapWhenReady(std::string_view path, Seconds limit) {
    // A button that idles with a gentle bob is as good as still.
    constexpr float kStill = 1;
    std::optional<Vec2> before;
    runUntil(
        [&] {
            const auto now = canTap(path) ? std::optional(aimAt(path)) : std::nullopt;
            // An untappable frame clears the earlier position, so the button must be tappable and
            // nearly still in two frames running. A shift of 0.4 passes, a shift of 1 does not.
            const auto last = std::exchange(before, now);
            return now && last && (*now - *last).length() < kStill;
        },
        limit);
    // Tried even after the limit has run out, so that aiming at the button decides the outcome.
    tap(path);
}

void Game::tapAt(Vec2 point) {
    pressAt(point);
    release();
}

void Game::press(std::string_view path) {
    pressAt(aimAt(path));
}

void Game::pressAt(Vec2 point) {
    touch(TouchPhase::began, point);
}

void Game::moveTo(Vec2 point) {
    touch(TouchPhase::moved, point);
}

void Game::release() {
    touch(TouchPhase::ended, finger_);
}

void Game::hold(std::string_view path, Seconds time) {
    press(path);
    advance(time);
    release();
}

void Game::drag(Vec2 from, Vec2 to, Seconds time) {
    // At least one step, so that even a drag in no time reaches its end. With four steps from 0 to
    // 100, the finger stops at 25, 50, 75 and 100.
    const auto steps = std::max(1LL, std::llround(time / kFrame));
    pressAt(from);
    for (int step = 1; step <= steps; ++step) moveTo(from + (to - from) * (static_cast<float>(step) / steps));
    release();
}

void Game::type(std::string_view text) {
    director().typeText(text);
    frame();
}

void Game::key(Key key) {
    if (key == Key::back) run_->lastBack = director().now();
    director().releaseKey(key);
    frame();
}

// Waits until the last back key is more than kBackDebounce old: after one at 10.0 s, the next goes
// out just past 10.3 s. Calling key directly skips this wait.
void Game::back() {
    while (director().now() - run_->lastBack <= kBackDebounce) frame();
    key(Key::back);
}

std::vector<std::string> Game::takeMissing() {
    const auto& missing = director().missing();
    // Returns what was added since the last call. With three of five entries taken, it gives the
    // last two and notes five. What a test takes here, stop no longer reports.
    return {missing.begin() + static_cast<long>(std::exchange(run_->missingTaken, missing.size())), missing.end()};
}

void Game::screenshot(const std::filesystem::path& file, bool large) {
    machine_->renderer.setOutputSize(large ? PixelSize{1600, 900} : PixelSize{800, 450});
    // Draws on the spot, since frames without a window leave no picture behind.
    director().draw();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    machine_->renderer.savePng(file);
}

void Game::shot(std::string_view name) {
    // Does nothing unless the variable names a folder, so tests can call it freely.
    if (const char* folder = std::getenv("VALTORIA_SHOTS")) screenshot(fmt::format("{}/{}.png", folder, name));
}

native::OfflinePlatform& Game::platform() {
    // Belongs to the current run, so the reference must not be kept across a restart.
    return run_->platform;
}

const std::filesystem::path& Game::dataFolder() const {
    return machine_->dataFolder.path();
}

native::OfflineDisk& Game::disk() {
    return machine_->disk;
}

}  // namespace valtoria
