#pragma once

#include <vector>

#include "engine/render/Font.h"

namespace engine {

/// Characters placed in a box whose lower left corner is the origin.
struct TextLayout {
    struct Rules {
        float fontSize = 0;
        float wrapWidth = 0;   ///< 0: lines end only at a line feed.
        float alignment = 0;   ///< The share of a line's spare width that lies to its left.
        float lineHeight = 0;  ///< 0: the font's own.
    };

    /// Replaces the layout, and reuses its memory. Bytes that are no UTF-8 become the replacement character.
    void arrange(std::string_view text, Font& font, const Rules& rules);

    std::vector<PlacedGlyph> glyphs;
    Size size;
};

}  // namespace engine
