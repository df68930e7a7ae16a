#include "engine/render/Image.h"

#include <algorithm>
#include <fstream>

#include <SDL_image.h>

#include "engine/core/Owned.h"
#include "engine/core/SdlThread.h"
#include "engine/files/FileError.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::uint32_t kMaxSide = 8192;
constexpr double kPointsPerInch = 72;
constexpr double kCentimetresPerInch = 2.54;

/// Reads the big-endian fields of a file's header.
class HeaderReader {
public:
    explicit HeaderReader(const std::string& path) : file_(path, std::ios::binary) {}

    std::string text(std::size_t length) {
        std::string bytes(length, '\0');
        if (!file_.read(bytes.data(), static_cast<std::streamsize>(length))) throw FileError{"the picture is cut off"};
        return bytes;
    }

    std::uint32_t number(std::size_t length) {
        std::uint32_t value = 0;
        for (const char byte : text(length)) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    void skip(std::streamsize length) { file_.ignore(std::max<std::streamsize>(length, 0)); }

private:
    std::ifstream file_;
};

PixelSize checkedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        throw FileError{"the picture is empty or too large"};
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

float densityOf(double dotsPerInch) {
    const double quarters = std::round(4 * dotsPerInch / kPointsPerInch);
    return quarters < 1 ? 1 : static_cast<float>(quarters / 4);
}

ImageHeader readPngHeader(HeaderReader& in) {
    constexpr int kChecksumLength = 4;
    constexpr std::uint32_t kPerMetre = 1;
    if (in.text(6) != "NG\r\n\x1a\n") throw FileError{"it is no PNG file"};

    ImageHeader header;
    while (true) {
        std::streamsize unread = in.number(4);
        const std::string chunk = in.text(4);
        if (chunk == "IDAT") break;
        if (chunk == "IHDR") {
            const std::uint32_t width = in.number(4);
            header.size = checkedSize(width, in.number(4));
            unread -= 8;
        } else if (chunk == "pHYs") {
            const std::uint32_t dots = in.number(4);
            in.skip(4);
            if (in.number(1) == kPerMetre) header.density = densityOf(dots * kCentimetresPerInch / 100);
            unread -= 9;
        }
        in.skip(unread + kChecksumLength);
    }
    if (header.size == PixelSize{}) throw FileError{"the picture states no size"};
    return header;
}

ImageHeader readJpegHeader(HeaderReader& in) {
    constexpr std::uint32_t kJfif = 0xffe0, kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    constexpr std::uint32_t kPerInch = 1, kPerCentimetre = 2;

    ImageHeader header;
    while (true) {
        const std::uint32_t marker = in.number(2);
        std::streamsize unread = static_cast<std::streamsize>(in.number(2)) - 2;
        if (marker >> 8 != 0xff) throw FileError{"it is no JPEG file"};
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            in.skip(1);
            const std::uint32_t height = in.number(2);
            header.size = checkedSize(in.number(2), height);
            return header;
        }
        if (marker == kJfif) {
            const bool statesDensity = in.text(7).starts_with("JFIF");
            const std::uint32_t unit = in.number(1);
            const std::uint32_t dots = in.number(2);
            if (statesDensity && unit == kPerInch) header.density = densityOf(dots);
            if (statesDensity && unit == kPerCentimetre) header.density = densityOf(dots * kCentimetresPerInch);
            unread -= 10;
        }
        in.skip(unread);
    }
}

/// The library would otherwise start its decoders on first use, on several threads at once.
void startDecoders() {
    [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

ImageHeader readImageHeader(const std::string& path) {
    HeaderReader in{path};
    const std::string signature = in.text(2);
    if (signature == "\x89P") return readPngHeader(in);
    if (signature == "\xff\xd8") return readJpegHeader(in);
    throw FileError{"it is neither PNG nor JPEG"};
}

Image decodeImage(const std::string& path, bool halve) {
    const ImageHeader header = readImageHeader(path);  // Keeps other formats and outsize pictures from the decoder.
    if (halve && (header.size.width % 2 != 0 || header.size.height % 2 != 0)) {
        throw FileError{"a picture of odd size cannot be halved"};
    }
    startDecoders();
    cleanUpSdlAtThreadEnd();
    Surface surface{IMG_Load(path.c_str())};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw FileError{SDL_GetError()};

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color*>(surface->pixels);
    const auto premultiplied = [](Color pixel) {
        const auto weigh = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        return pixel.a == 255 ? pixel : Color{weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    };
    if (!halve) {
        Image image{{surface->w, surface->h}, {first, first + surface->w * surface->h}};
        for (Color& pixel : image.pixels) pixel = premultiplied(pixel);
        return image;
    }
    // Straight from the file's pixels, so that the whole picture is never held twice.
    Image half = Image::blank({surface->w / 2, surface->h / 2});
    for (int y = 0; y < half.size.height; ++y) {
        const Color* top = first + static_cast<std::ptrdiff_t>(2 * y) * surface->w;
        const Color* bottom = top + surface->w;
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
