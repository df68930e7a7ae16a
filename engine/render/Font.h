#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Canvas;
class Texture;

struct TextStyle {
    float fontSize = 18;
    Color outlineColor;
    float outlineWidth = 0;
};

struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen;  ///< At the top of the line.
};

/// Measures and draws characters. All lengths are in points.
class Font {
public:
    /// A bitmap font for ".fnt", else an outline font. Null, and reported, when the file is missing or corrupt.
    static std::shared_ptr<Font> named(std::string_view file);
    virtual ~Font() = default;

    virtual float lineHeight(float fontSize) const = 0;
    virtual float advance(char32_t character, float fontSize) = 0;
    virtual float kerning(char32_t left, char32_t right, float fontSize) = 0;
    virtual void draw(Canvas& canvas, std::span<const PlacedGlyph> glyphs, const TextStyle& style) = 0;
    /// The pictures of a file that its characters are cut from, so that they can be readied before any text shows.
    virtual std::vector<std::shared_ptr<Texture>> pages() const { return {}; }

protected:
    static std::uint64_t pairKey(char32_t left, char32_t right) { return std::uint64_t{left} << 32 | right; }
};

}  // namespace engine
