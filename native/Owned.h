#pragma once

#include <memory>

namespace native {

template <auto release>
struct ReleaseWith {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns an object of a C library, which `release` frees.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace native
