#pragma once

// Included by the main file of a test program that draws, and by nothing else: it defines a function.

#if __has_feature(address_sanitizer)
/// Keeps libraries loaded. What a graphics driver holds in its globals would count as leaked once it is unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
