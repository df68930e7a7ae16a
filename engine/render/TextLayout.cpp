/*
 * Breaks UTF-8 text into lines and places its glyphs in a box. `arrange` takes line after line off
 * the front of one view, which `takeLine` and `takeCharacter` shorten as they read. Glyphs hang
 * below the origin until the widest line and the full height are known, then all move at once.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace engine {
namespace {

char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xfffd;
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length in bytes: 0xE2 has three, keeps its low four bits, and with
    // 0x82 0xAC makes 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not continue stays in `text`, to be read as a character of its own.
        if (text.empty() || std::countl_one(static_cast<std::uint8_t>(text.front())) != 1) return kReplacement;
        character = character << 6 | (static_cast<std::uint8_t>(text.front()) & 0x3fU);
        text.remove_prefix(1);
    }
    return character;
}

/// Moves one line from the front of `text` to the end of `glyphs`, and gives its width.
float takeLine(std::string_view& text, Font& font, const TextLayout::Rules& rules, std::vector<PlacedGlyph>& glyphs) {
    struct Break {
        std::size_t glyphCount;
        float width;
        std::string_view rest;
    };
    std::optional<Break> afterWord;
    float width = 0;
    char32_t previous = 0;

    while (!text.empty() && text.front() != '\n') {
        const Break here{glyphs.size(), width, text};
        const char32_t character = takeCharacter(text);
        if (character < ' ') continue;
        const float pen = width + (previous != 0 ? font.kerning(previous, character, rules.fontSize) : 0);
        width = pen + font.advance(character, rules.fontSize);

        if (character == ' ') {
            // The break lies before the first space after a word, so the line's width leaves the
            // spaces out; `rest` moves past the whole run.
            if (previous != 0 && previous != ' ') afterWord = here;
            // A word with no break before it is cut ahead of the character that overflows.
            // `previous` ensures that a line keeps at least one glyph, or `arrange` would never
            // end.
            if (afterWord) afterWord->rest = text;
        } else if (rules.wrapWidth > 0 && width > rules.wrapWidth && previous != 0) {
            const Break end = afterWord.value_or(here);
            glyphs.resize(end.glyphCount);
            text = end.rest;
            return end.width;
        }
        glyphs.push_back({character, {pen, 0}});
        previous = character;
    }
    return width;
}

}  // namespace

void TextLayout::arrange(std::string_view text, Font& font, const Rules& rules) {
    glyphs.clear();
    size = {};
    const float ownHeight = font.lineHeight(rules.fontSize);
    const float lineHeight = rules.lineHeight > 0 ? rules.lineHeight : ownHeight;
    // Lines are first hung from the origin, each shifted by its own width; the box is known only at the end.
    for (bool more = true; more;) {
        const std::size_t first = glyphs.size();
        const float width = takeLine(text, font, rules, glyphs);
        for (PlacedGlyph& glyph : std::span{glyphs}.subspan(first)) {
            glyph.pen -= Vec2{width * rules.alignment, size.height + (lineHeight - ownHeight) / 2};
        }
        size = {std::max(size.width, width), size.height + lineHeight};
        // Asked before the line feed goes, so text that ends in one gets an empty last line.
        more = !text.empty();
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    for (PlacedGlyph& glyph : glyphs) glyph.pen += Vec2{size.width * rules.alignment, size.height};
}

}  // namespace engine
