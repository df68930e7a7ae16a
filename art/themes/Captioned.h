#pragma once

#include "art/kit/machine/Symbol.h"

namespace art {

/// For a word that must stay clear of an oversize card directly below, also while it pulses in a win.
inline constexpr double kAboveCard = 0.26;

/// An oversize symbol whose word lies on its figure, `up` of the way from the bottom. A caption in its usual place,
/// in the overhang, would be hidden by the window's edge and by the next symbol of a stack.
inline Symbol oversizeCaptioned(Symbol symbol, std::string_view word, double up = 0.17) {
    constexpr double kSize = 100;
    TextStyle lettering = style::headline(30).edged(symbol.color.darker(0.75), 0.09);
    lettering.fill = vertical({color::kWhite, 0xffe867, 0xffb01f});
    lettering.bevel = 0;

    const double height = 1.05 - up;
    Picture face(Size{kSize, kSize});
    face.draw(symbol.figure.draw(height * kSize), face.at(0.5, 0.99 - height / 2));
    symbol.figure = face.draw(brush::text(word, lettering.fit(kSize)), face.at(0.5, up));
    symbol.caption = "";
    symbol.oversize = true;
    return symbol;
}

}  // namespace art
