#pragma once

#include <memory>

#include <cairo.h>

#include "art/kit/Picture.h"

namespace art {

/// Owns an object of a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

/// A view of the picture's own pixels.
inline Surface surfaceOf(const Picture& picture) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels().data()));
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.columns(), picture.rows(),
                                                       picture.columns() * 4));
}

}  // namespace art
