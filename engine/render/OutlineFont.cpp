/*
 * Measures text at one large fixed size and draws its characters from pictures rasterised at a few
 * chosen sizes. Two faces read the same file content: one stays at the measuring size, the other
 * changes size and outline for each character that it rasterises. Drawing lays an outline pass, if
 * there is one, below a white fill pass. Both take characters from a cache that is filled on first
 * use and emptied together with the atlas.
 */
#include "engine/render/OutlineFont.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/core/Owned.h"
#include "engine/files/FileError.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

/// Large enough for whole pixels to be precise measures.
constexpr int kMeasuringSize = 1000;
constexpr float kSmallestRaster = 8;
constexpr float kLargestRaster = 256;
/// Characters do not sit on whole pixels; filtered down from a finer raster they are sharp wherever they fall.
constexpr float kOversampling = 1.45F;
/// With more than this the atlas starts afresh, which drops the sizes that are no longer shown.
constexpr std::int64_t kMostAtlasPixels = std::int64_t{4} * GlyphAtlas::kPageWidth * GlyphAtlas::kPageWidth;

/// Sizes come in half octaves, so that a text that grows or pulses needs only a few.
int rasterSizeFor(float pixels) {
    // For 20 pixels, 29 are wanted; twice its log2 is 9.7, rounded up to 10, and 2^5 gives 32. For
    // 30 pixels, 43.5 leads to 2^5.5, or 45.
    const float wanted = std::min(kLargestRaster, std::max(kSmallestRaster, pixels * kOversampling));
    return static_cast<int>(std::lround(std::exp2(std::ceil(2 * std::log2(wanted)) / 2)));
}

std::uint8_t coverageAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::byte*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
}

PixelBox inkOf(const SDL_Surface& surface) {
    PixelBox ink{surface.w, surface.h, 0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverageAt(surface, x, y) == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink;
}

Image cutOutWithBorder(const SDL_Surface& surface, PixelBox ink) {
    Image image = Image::blank({ink.right - ink.left + 2, ink.bottom - ink.top + 2});
    for (int y = ink.top; y < ink.bottom; ++y) {
        for (int x = ink.left; x < ink.right; ++x) {
            const std::uint8_t coverage = coverageAt(surface, x, y);
            // White premultiplied by its coverage, moved in by one for the border: ink of 10 by 12
            // pixels gives an image of 12 by 14.
            image.at(x - ink.left + 1, y - ink.top + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return image;
}

}  // namespace

/// An open font, which also holds the library open.
class OutlineFont::Face {
public:
    // The library reads `content` in place, so the string must outlive the face. When opening
    // fails the destructor will not run, so the library is shut here before the throw.
    explicit Face(const std::string& content) {
        if (TTF_Init() != 0) throw FileError{SDL_GetError()};
        font_ = TTF_OpenFontRW(SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())), 1, kMeasuringSize);
        if (!font_) {
            TTF_Quit();
            throw FileError{"it is no outline font"};
        }
        // Hinting would bend shapes to the pixel grid of each size, and measures taken at 1000
        // would no longer scale.
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    TTF_Font* get() const { return font_; }

private:
    TTF_Font* font_ = nullptr;
};

std::shared_ptr<OutlineFont> OutlineFont::load(const Files::Source& source) {
    return std::make_shared<OutlineFont>(source.read());
}

OutlineFont::OutlineFont(std::string fileContent)
    : fileContent_(std::move(fileContent)),
      measuring_(std::make_unique<Face>(fileContent_)),
      lineHeight_(static_cast<float>(TTF_FontHeight(measuring_->get())) / kMeasuringSize),
      ascent_(static_cast<float>(TTF_FontAscent(measuring_->get())) / kMeasuringSize) {}

OutlineFont::~OutlineFont() = default;

float OutlineFont::advance(char32_t character, float fontSize) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    // An advance of 556 pixels is kept as 0.556, which is 11.12 at font size 20. A character whose
    // metrics fail keeps 0.
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring_->get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second * fontSize;
}

float OutlineFont::kerning(char32_t left, char32_t right, float fontSize) {
    const auto [entry, isNew] = kernings_.try_emplace(pairKey(left, right));
    if (isNew) {
        entry->second =
            static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring_->get(), left, right)) / kMeasuringSize;
    }
    return entry->second * fontSize;
}

void OutlineFont::draw(Canvas& canvas, std::span<const PlacedGlyph> glyphs, const TextStyle& style) {
    if (style.fontSize <= 0) return;
    // The cached glyphs point into the atlas pages, so both go together, and before either pass
    // has looked anything up.
    if (atlas_.pixelsStarted() > kMostAtlasPixels) {
        glyphs_.clear();
        atlas_ = {};
    }
    const int size = rasterSizeFor(style.fontSize * canvas.pixelsPerUnit());
    if (style.outlineWidth > 0) {
        // An outline of 2 at font size 20 is a share of 0.1, so 3 pixels at raster size 32.
        // Thinner ones still get 1 pixel.
        const float share = std::min(style.outlineWidth / style.fontSize, 1.0F);
        const int outline = std::max(1, static_cast<int>(std::lround(share * static_cast<float>(size))));
        drawPass(canvas, glyphs, style.fontSize, {size, outline}, style.outlineColor);
    }
    drawPass(canvas, glyphs, style.fontSize, {size, 0}, kWhite);
}

void OutlineFont::drawPass(Canvas& canvas, std::span<const PlacedGlyph> glyphs, float fontSize, Raster raster,
                           Color color) {
    auto& known = glyphs_[raster];
    const float pointsPerPixel = fontSize / static_cast<float>(raster.size);
    // A pen marks the top of its line, while glyph origins count from the baseline, one ascent
    // below.
    const Vec2 toBaseline{0, -ascent_ * fontSize};
    for (const auto& [character, pen] : glyphs) {
        const auto [entry, isNew] = known.try_emplace(character);
        if (isNew) entry->second = rasterise(character, raster);
        const auto& [picture, origin] = entry->second;
        const Size size{picture.size.width * pointsPerPixel, picture.size.height * pointsPerPixel};
        canvas.drawPicture(picture, {pen + toBaseline + origin * pointsPerPixel, size}, color);
    }
}

OutlineFont::Glyph OutlineFont::rasterise(char32_t character, Raster raster) {
    // A face of its own, since resizing the measuring one would spoil later measures.
    if (!rasterising_) rasterising_ = std::make_unique<Face>(fileContent_);
    TTF_Font* font = rasterising_->get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, raster.size);

    // The library draws a whole line's height, grown by the outline and by whatever sticks out of it.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 surfaceTopLeft{std::min(left, 0) - raster.outline, std::max(top, TTF_FontAscent(font)) + raster.outline};

    TTF_SetFontOutline(font, raster.outline);
    const Owned<SDL_Surface, SDL_FreeSurface> surface{TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})};
    // A character that fails to render counts as one without ink, and drawPass caches its empty
    // glyph too.
    const PixelBox ink = surface ? inkOf(*surface) : PixelBox{};
    if (ink.isEmpty()) return {};
    // The corner lies half a pixel outside the ink, in the middle of the border. A surface corner
    // at {0, 30} with ink from column 3 and down to row 30 gives {2.5, -0.5}, just below the
    // baseline.
    return {atlas_.add(cutOutWithBorder(*surface, ink)), surfaceTopLeft + Vec2{ink.left - 0.5, -ink.bottom - 0.5}};
}

}  // namespace engine
