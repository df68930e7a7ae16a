#pragma once

#include <SDL_thread.h>

namespace engine {

/// SDL keeps an error text for each thread, and frees it only for the threads that it started itself. Call this on
/// any other thread that uses SDL.
inline void cleanUpSdlAtThreadEnd() {
    struct CleanUp {
        ~CleanUp() { SDL_TLSCleanup(); }
    };
    thread_local const CleanUp kCleanUp;
}

}  // namespace engine
