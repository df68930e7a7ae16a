#pragma once

#include <unordered_map>

#include "engine/files/Files.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"

namespace engine {

/// Painted characters on one page. It has one size, and leaves out the characters it lacks.
class BitmapFont final : public Font {
public:
    static std::shared_ptr<BitmapFont> load(const Files::Source& source);

    float lineHeight(float) const override { return lineHeight_; }
    float advance(char32_t character, float) override;
    float kerning(char32_t left, char32_t right, float) override;
    void draw(Canvas& canvas, std::span<const PlacedGlyph> glyphs, const TextStyle&) override;
    std::vector<std::shared_ptr<Texture>> pages() const override { return pages_; }

private:
    class Line;

    struct Glyph {
        Picture picture;
        Rect area;  ///< From the pen.
        float advance = 0;
    };

    void addGlyph(const Line& line, const std::shared_ptr<Texture>& page);

    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
    std::vector<std::shared_ptr<Texture>> pages_;
};

}  // namespace engine
