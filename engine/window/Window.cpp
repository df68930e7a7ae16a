#include "engine/window/Window.h"

#include <algorithm>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/render/SdlDevice.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Seconds kLongestFrame{0.1};
/// A driver may promise sync and not wait, as in a hidden window. So some sleeping is done even then, but little
/// enough never to miss a sync that does come.
constexpr double kShareOfPeriodWithSync = 0.8;
constexpr PixelSize kSmallestWindow{400, 225};
/// Blocks from this size up are mapped on their own; see `HeapSettings`. Above the blocks of 64 KB that drawing a
/// frame takes and gives back, some forty of them in each frame: mapped on their own, every frame mapped them afresh
/// and met a page fault for each 4 KB that it wrote into.
constexpr int kLeastMappedBlock = 96 * 1024;
/// One heap for the frame loop, one shared by the threads that decode, draw and play sound; see `HeapSettings`.
constexpr int kHeapCount = 2;

/// Set before the device starts the driver's threads, so that they too keep to them.
struct HeapSettings {
    HeapSettings() {
#if defined(__GLIBC__)
        // Pictures, decoded and uploaded, come and go with each machine, on many threads. Taken from the heaps, they
        // leave every thread's heap fragmented, and memory grows with each machine visited; mapped on their own, they
        // go back whole when freed. Pictures kept at half size are small, hence the low size. Setting it also stops
        // the allocator from raising it by itself.
        mallopt(M_MMAP_THRESHOLD, kLeastMappedBlock);
        // What is smaller still comes from the heaps, and every heap keeps free room of its own that the others cannot
        // use: a heap for each decoder and driver thread held about 4 MB more at a machine's entry.
        mallopt(M_ARENA_MAX, kHeapCount);
#endif
    }
};

}  // namespace

struct Window::State final : Renderer {
    HeapSettings heap;
    SdlDevice device;
    Clock::time_point lastFrame = Clock::now();
    bool isTouching = false;
    Vec2 touchPosition;

    State(const std::string& title, bool meetsEveryKindOfDraw) : device(title, meetsEveryKindOfDraw) {}

    PixelSize outputSize() const override { return device.windowPixels(); }
    bool preloads() const override { return true; }
    void upload(Texture& texture, int mostPixels) override { device.upload(texture, mostPixels); }
    float neededDensity() const override { return device.neededDensity(); }
    void render(const DrawList& frame) override { device.present(frame); }
    void drawUnseen(const DrawList& frame, std::size_t first, std::size_t count) override {
        device.drawUnseen(frame, first, count);
    }

    Seconds shortestFrame() const {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(device.window()), &mode);
        const Seconds period{1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kFramesPerSecond)};
        return device.waitsForSync() ? period * kShareOfPeriodWithSync : period;
    }

    Vec2 toDesign(int x, int y) const {
        PixelSize size;
        SDL_GetWindowSize(device.window(), &size.width, &size.height);
        return {kDesignSize.width * x / size.width, kDesignSize.height * (size.height - y) / size.height};
    }

    /// Passes on only what fits a touch: one beginning, then moves, then one end.
    void touch(Director& director, TouchPhase phase, Vec2 position) {
        if (isTouching == (phase == TouchPhase::began)) return;
        isTouching = phase == TouchPhase::began || phase == TouchPhase::moved;
        touchPosition = position;
        director.touch(phase, position);
    }

    void dispatch(const SDL_Event& event, Director& director) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                touch(director, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                      toDesign(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: touch(director, TouchPhase::moved, toDesign(event.motion.x, event.motion.y)); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    touch(director, TouchPhase::cancelled, touchPosition);
                }
                break;
            case SDL_KEYDOWN:  // So that it repeats while held.
                if (event.key.keysym.sym == SDLK_BACKSPACE) director.releaseKey(Key::backspace);
                break;
            case SDL_KEYUP: releaseKey(event.key.keysym.sym, director); break;
            case SDL_TEXTINPUT: director.typeText(event.text.text); break;
            default: break;
        }
    }

    static void releaseKey(SDL_Keycode key, Director& director) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) director.releaseKey(Key::back);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) director.releaseKey(Key::enter);
    }
};

Window::Window(const std::string& title, bool meetsEveryKindOfDraw)
    : state_(std::make_unique<State>(title, meetsEveryKindOfDraw)) {
    SDL_SetWindowMinimumSize(state_->device.window(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

Window::~Window() = default;

Renderer& Window::renderer() {
    return *state_;
}

bool Window::dispatchEvents(Director& director) {
    const bool isTyping = SDL_IsTextInputActive() == SDL_TRUE;
    if (director.wantsText() && !isTyping) SDL_StartTextInput();
    if (!director.wantsText() && isTyping) SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        state_->dispatch(event, director);
    }
    return true;
}

Seconds Window::waitForFrame() {
    std::this_thread::sleep_until(state_->lastFrame + state_->shortestFrame());
    const Clock::time_point now = Clock::now();
    return std::min<Seconds>(now - std::exchange(state_->lastFrame, now), kLongestFrame);
}

}  // namespace engine
