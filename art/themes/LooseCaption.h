#pragma once

#include "art/kit/Kit.h"

namespace art {

/// The word of a scatter or bonus symbol, for a machine that lays it over the symbol as a sprite of its own.
inline Picture looseCaption(std::string_view word, Color edge) {
    TextStyle look = style::headline(30).edged(edge.darker(0.72), 0.09).fit(106, 34);
    look.fill = vertical({color::kWhite, 0xffe867, 0xffb01f});
    look.bevel = 0;
    return brush::text(word, look);
}

}  // namespace art
