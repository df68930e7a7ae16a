#include "engine/render/Image.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/core/Owned.h"
#include "engine/files/FileError.h"
#include "engine/render/PictureFile.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// The library would otherwise start its decoders on first use, on several threads at once.
void startDecoders() {
    [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

ImageHeader readImageHeader(const std::string& path) {
    return PictureFile{path}.header();
}

Image decodeImage(const std::string& path, bool halve) {
    PictureFile file{path};
    const PixelSize size = file.header().size;
    if (halve && (size.width % 2 != 0 || size.height % 2 != 0)) {
        throw FileError{"a picture of odd size cannot be halved"};
    }
    std::vector<Color> pixels = file.decode();

    const auto premultiplied = [](Color pixel) {
        const auto weigh = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        return pixel.a == 255 ? pixel : Color{weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    };
    if (!halve) {
        Image image{size, std::move(pixels)};
        for (Color& pixel : image.pixels) pixel = premultiplied(pixel);
        return image;
    }
    // Straight from the file's pixels, so that the whole picture is never held twice.
    const Color* first = pixels.data();
    Image half = Image::blank({size.width / 2, size.height / 2});
    for (int y = 0; y < half.size.height; ++y) {
        const Color* top = first + static_cast<std::ptrdiff_t>(2 * y) * size.width;
        const Color* bottom = top + size.width;
        for (int x = 0; x < half.size.width; ++x) {
            const Color a = premultiplied(top[2 * x]), b = premultiplied(top[2 * x + 1]);
            const Color c = premultiplied(bottom[2 * x]), d = premultiplied(bottom[2 * x + 1]);
            const auto mean = [](int p, int q, int r, int s) {
                return static_cast<std::uint8_t>((p + q + r + s + 2) / 4);
            };
            half.at(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                             mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

void writePng(const Image& image, const std::string& path) {
    if (image.pixels.empty()) throw FileError{"there is no picture to write to " + path};
    startDecoders();
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.size.width,
                                                             image.size.height, 32, image.pitch(),
                                                             SDL_PIXELFORMAT_RGBA32)};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) throw FileError{SDL_GetError()};
}

}  // namespace engine
