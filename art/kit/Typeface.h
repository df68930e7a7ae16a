#pragma once

#include <filesystem>
#include <string_view>

#include "art/kit/Picture.h"

namespace art {

enum class Face {
    /// League Spartan: bold, extra bold and medium.
    Sans,
    Heavy,
    Book,
    /// Roboto Slab, bold.
    Slab,
    /// Leckerli One.
    Script,
};

/// One line of text as outlines, starting at the origin on its baseline.
struct TextLine {
    Shape shape;
    double advance = 0;
};

// A face that is not installed, or a character that it lacks, throws.

/// Breaks at "\n" and, when `wrapWidth` is above 0, between words. `size` is the em in points.
std::vector<TextLine> typeset(std::string_view text, Face face, double size, double wrapWidth = 0);
double capHeight(Face face, double size);
std::filesystem::path fontFile(Face face);

/// One colour emoji without margins, at the size that the font holds it in.
const Picture& emojiBitmap(std::string_view emoji);

}  // namespace art
