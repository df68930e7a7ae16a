/*
 * Turns picture files into pixels with their colours multiplied by alpha, at full size or shrunk
 * on the way in, and writes pixels out as PNG. PictureFile does the decoding and Downscale the
 * shrinking; the multiplying happens here, between the two.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/core/Owned.h"
#include "engine/files/FileError.h"
#include "engine/render/Downscale.h"
#include "engine/render/PictureFile.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// The library would otherwise start its decoders on first use, on several threads at once.
void startDecoders() {
    // A local static is initialised once, and other threads that get here meanwhile wait for it.
    [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

ImageHeader readImageHeader(const std::string& path) {
    return PictureFile{path}.header();
}

Image decodeImage(const std::string& path, std::optional<Shrinking> shrinking) {
    PictureFile file{path};
    const PixelSize size = file.header().size;
    // The target size and the frames were worked out for the old size and would not fit another.
    if (shrinking && shrinking->from != size) throw FileError{"the picture has changed since it was opened"};
    const auto premultiplied = [](Color pixel) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and gives 101, not 100.
        const auto weigh = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        return pixel.a == 255 ? pixel : Color{weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    };
    auto smaller =
        shrinking && shrinking->to != size ? Downscale::of(size, shrinking->to, shrinking->frames) : std::nullopt;
    if (!smaller) {
        Image image{size, file.decode()};
        for (Color& pixel : image.pixels) pixel = premultiplied(pixel);
        return image;
    }
    // A row at a time, so that the whole picture is never held at the file's size.
    file.decodeRows([&](std::span<Color> row) {
        // Must come before the averaging, or the hidden colour of clear pixels would bleed into
        // their neighbours.
        for (Color& pixel : row) pixel = premultiplied(pixel);
        smaller->addRow(row);
    });
    return smaller->take();
}

void writePng(const Image& image, const std::string& path) {
    if (image.pixels.empty()) throw FileError{"there is no picture to write to " + path};
    startDecoders();
    // The surface borrows the image's pixels without copying or freeing them, so the image must
    // outlive it.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.size.width,
                                                             image.size.height, 32, image.pitch(),
                                                             SDL_PIXELFORMAT_RGBA32)};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) throw FileError{SDL_GetError()};
}

}  // namespace engine
