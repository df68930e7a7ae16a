/*
 * Reads a bitmap font from its text description and draws with the glyphs found there. load goes
 * through the file line by line, lets Line pick out the fields, and fills the tables for glyphs
 * and kerning; advance, kerning and draw then only look things up. Malformed input ends in a
 * FileError, so no half-read font gets out.
 */
#include "engine/render/BitmapFont.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "engine/files/FileError.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {

/// A line such as `char id=65 x=0 y=0`.
class BitmapFont::Line {
public:
    explicit Line(std::string_view text) : text_(text) {}

    // Compares the whole first word, so a line that starts with `chars` is not taken for a `char`
    // line.
    bool is(std::string_view kind) const { return text_.substr(0, text_.find(' ')) == kind; }

    int number(std::string_view key) const {
        // Also the largest Unicode code point. The bound keeps sums such as x + width in addGlyph
        // far from overflowing an int.
        constexpr int kLargest = 0x10ffff;
        const std::string_view digits = after(key);
        int value = 0;
        const bool isNumber = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc{};
        if (!isNumber || value < -kLargest || value > kLargest) throw FileError{fmt::format("bad {} in a line", key)};
        return value;
    }

    char32_t character(std::string_view key) const { return static_cast<char32_t>(number(key)); }

    // The result is a view into the line's text and must be used before that text changes. Without
    // a closing quote it runs to the end of the line.
    std::string_view quoted(std::string_view key) const {
        std::string_view rest = after(key);
        if (!rest.starts_with('"')) throw FileError{fmt::format("bad {} in a line", key)};
        rest.remove_prefix(1);
        return rest.substr(0, rest.find('"'));
    }

private:
    std::string_view after(std::string_view key) const {
        // A key counts only between a space and an equals sign: in `char xoffset=2 x=7` the key x
        // skips xoffset and finds 7. Starting at 1 keeps `at - 1` within the text.
        for (auto at = text_.find(key, 1); at != std::string_view::npos; at = text_.find(key, at + 1)) {
            const std::string_view rest = text_.substr(at + key.size());
            if (text_[at - 1] == ' ' && rest.starts_with('=')) return rest.substr(1);
        }
        throw FileError{fmt::format("a line lacks its {}", key)};
    }

    std::string_view text_;
};

std::shared_ptr<BitmapFont> BitmapFont::load(const Files::Source& source) {
    auto font = std::make_shared<BitmapFont>();
    // The page last read, which the characters after it use, so a page line has to come before
    // them.
    std::shared_ptr<Texture> page;
    std::istringstream lines{source.read()};
    for (std::string text; std::getline(lines, text);) {
        const Line line{text};
        if (line.is("common")) {
            font->lineHeight_ = static_cast<float>(line.number("lineHeight"));
        } else if (line.is("page")) {
            page = director().files().load<Texture>(source.sibling(line.quoted("file")));
            if (page) font->pages_.push_back(page);
        } else if (line.is("char")) {
            font->addGlyph(line, page);
        } else if (line.is("kerning")) {
            font->kernings_[pairKey(line.character("first"), line.character("second"))] =
                static_cast<float>(line.number("amount"));
        }
    }
    // Lines of unknown kinds are skipped without complaint, so a text file of another sort is
    // caught only here.
    if (font->lineHeight_ <= 0 || font->glyphs_.empty()) throw FileError{"it is no bitmap font"};
    return font;
}

void BitmapFont::addGlyph(const Line& line, const std::shared_ptr<Texture>& page) {
    if (!page) throw FileError{"the font has no page"};
    const int x = line.number("x"), y = line.number("y");
    const int width = line.number("width"), height = line.number("height");
    const PixelSize whole = page->pixelSize();
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > whole.width || y + height > whole.height) {
        throw FileError{"a character is off the page"};
    }
    page->keepApart({x, y, x + width, y + height});
    // The file measures yoffset downwards, while the area has its origin at the bottom and y
    // upwards. An offset of 3 and a height of 10 put the glyph from -13 to -3 below the pen. A
    // repeated id replaces the earlier glyph.
    glyphs_[line.character("id")] = {
        .picture = pictureOf(page, {x, y, x + width, y + height}),
        .area = {{line.number("xoffset"), -line.number("yoffset") - height}, {width, height}},
        .advance = static_cast<float>(line.number("xadvance"))};
}

float BitmapFont::advance(char32_t character, float) {
    // A character without a glyph takes no room, in keeping with draw, which passes over it.
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? 0 : found->second.advance;
}

float BitmapFont::kerning(char32_t left, char32_t right, float) {
    const auto found = kernings_.find(pairKey(left, right));
    return found == kernings_.end() ? 0 : found->second;
}

void BitmapFont::draw(Canvas& canvas, std::span<const PlacedGlyph> glyphs, const TextStyle&) {
    for (const auto& [character, pen] : glyphs) {
        const auto found = glyphs_.find(character);
        if (found == glyphs_.end()) continue;
        const Glyph& glyph = found->second;
        canvas.drawPicture(glyph.picture, {pen + glyph.area.origin, glyph.area.size});
    }
}

}  // namespace engine
