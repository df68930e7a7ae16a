#pragma once

#include <map>
#include <unordered_map>

#include "engine/files/Files.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {

/// A scalable font. Text is measured the same at any window size, and its characters are rasterised on first use at
/// the resolution that the screen calls for.
class OutlineFont final : public Font {
public:
    static std::shared_ptr<OutlineFont> load(const Files::Source& source);
    explicit OutlineFont(std::string fileContent);
    ~OutlineFont() override;

    float lineHeight(float fontSize) const override { return lineHeight_ * fontSize; }
    float advance(char32_t character, float fontSize) override;
    float kerning(char32_t left, char32_t right, float fontSize) override;
    void draw(Canvas& canvas, std::span<const PlacedGlyph> glyphs, const TextStyle& style) override;

private:
    class Face;

    /// One way to rasterise the font, in pixels.
    struct Raster {
        int size = 0;
        int outline = 0;

        friend auto operator<=>(Raster, Raster) = default;
    };

    struct Glyph {
        Picture picture;
        Vec2 origin;  ///< The picture's lower left corner from the pen on the baseline, in pixels.
    };

    void drawPass(Canvas& canvas, std::span<const PlacedGlyph> glyphs, float fontSize, Raster raster, Color color);
    Glyph rasterise(char32_t character, Raster raster);

    std::string fileContent_;
    std::unique_ptr<Face> measuring_;
    std::unique_ptr<Face> rasterising_;

    // For a font size of 1
    float lineHeight_ = 0;
    float ascent_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;

    GlyphAtlas atlas_;
    std::map<Raster, std::unordered_map<char32_t, Glyph>> glyphs_;
};

}  // namespace engine
