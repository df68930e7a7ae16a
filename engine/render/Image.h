#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// Pixels from the top left, of the output or of a picture; `right` and `bottom` are the first ones outside.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    friend constexpr bool operator==(PixelBox, PixelBox) = default;
};

constexpr PixelBox intersection(PixelBox a, PixelBox b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// Pixels in memory, row by row from the top left, their colours multiplied by their alpha.
struct Image {
    PixelSize size;
    std::vector<Color> pixels;

    static Image blank(PixelSize size) {
        return {size, std::vector(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height),
                                  Color{0, 0, 0, 0})};
    }

    /// The bytes of one row.
    int pitch() const { return size.width * static_cast<int>(sizeof(Color)); }
    Color& at(int x, int y) { return pixels[indexOf(x, y)]; }
    Color at(int x, int y) const { return pixels[indexOf(x, y)]; }

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x);
    }
};

/// What the first bytes of a picture file tell.
struct ImageHeader {
    PixelSize size;
    float density = 1;  ///< Pixels per point.
};

/// A needed density that keeps every picture as its file has it.
inline constexpr float kFileDensity = std::numeric_limits<float>::infinity();

// These read PNG and JPEG, run on any thread, and throw a FileError that gives the reason.

ImageHeader readImageHeader(const std::string& path);
/// A picture to be kept smaller than its file, each pixel the mean of those it covers. Given frames, as of a sheet,
/// each is shrunk from its own pixels alone; where two would come to share a pixel, the picture stays whole.
struct Shrinking {
    PixelSize from;  ///< As the file's header gave it, which the file is checked against.
    PixelSize to;
    std::span<const PixelBox> frames;
};
Image decodeImage(const std::string& path, std::optional<Shrinking> shrinking = {});
/// For an opaque image, such as a screenshot.
void writePng(const Image& image, const std::string& path);

}  // namespace engine
