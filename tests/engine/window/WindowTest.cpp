/*
 * Checks the window's link to SDL: the error without a display, input events turned into touches
 * and keys, and the pacing of frames. The environment is set before a Window exists because SDL
 * picks its video driver when video starts.
 */
#include <thread>

#include <SDL2/SDL.h>

#include "engine/window/Window.h"
#include "tests/support/Environment.h"
#include "tests/support/Pixels.h"

namespace engine {
namespace {

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    const EnvironmentSetting settings[] = {
        {"SDL_VIDEODRIVER", nullptr}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "/nowhere"}};
    EXPECT_THAT([] { Window{"test"}; }, testing::ThrowsMessage<DisplayError>(testing::HasSubstr("no display")));
}

TEST(Window, TurnsTheMouseIntoTouchesAndEscapeIntoTheBackKey) {
    const EnvironmentSetting driver{"SDL_VIDEODRIVER", "offscreen"};
    Stage stage;
    Window window{"test"};
    std::vector<Vec2> touched;
    std::vector<Key> keys;
    const auto note = [&](const Touch& touch) { touched.push_back(touch.position); };
    stage.scene().addTouchListener({.moved = note, .ended = note});
    stage.scene().addKeyListener([&](Key key) { keys.push_back(key); });

    // The first motion comes with no button held and the right button is not a touch, so neither
    // is noted. SDL counts y from the top and the stage from the bottom: 50 becomes 450 - 50 =
    // 400. The quit event makes dispatchEvents() return false.
    for (SDL_Event event : std::initializer_list<SDL_Event>{
             {.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}},
             {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}},
             {.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 50}},
             {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}},
             {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 800, .y = 450}},
             {.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}},
             {.type = SDL_QUIT}}) {
        SDL_PushEvent(&event);
    }
    EXPECT_FALSE(window.dispatchEvents(stage.director));
    EXPECT_THAT(touched, testing::ElementsAre(Vec2{100, 400}, Vec2{800, 0}));
    EXPECT_THAT(keys, testing::ElementsAre(Key::back));
}

TEST(Window, FramesAreNeitherRushedNorLeaps) {
    const EnvironmentSetting driver{"SDL_VIDEODRIVER", "offscreen"};
    Window window{"test"};
    std::this_thread::sleep_for(150ms);
    // The 150 ms pause must be reported as 100 ms at most, while the call right after it has to
    // wait for its frame.
    EXPECT_LE(window.waitForFrame(), 100ms);
    EXPECT_GE(window.waitForFrame(), 10ms);
}

}  // namespace
}  // namespace engine
