#pragma once

#include <memory>

namespace engine {

template <auto free>
struct FreeWith {
    void operator()(auto* object) const { free(object); }
};

/// Owns an object of a C library: `Owned<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto free>
using Owned = std::unique_ptr<T, FreeWith<free>>;

}  // namespace engine
