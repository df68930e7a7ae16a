#pragma once

#include <string_view>

#include "art/kit/Typeface.h"

namespace art {

enum class Align { Left, Center, Right };

/// Start from a `style::` preset and change what differs: `style::gold(30).in(Face::Slab).fit(200)`.
struct TextStyle {
    Face face = Face::Sans;
    /// The em, in points; capitals stand about 0.7 of it high.
    double size = 18;
    Fill fill = color::kWhite;

    // From the letters outward; widths are shares of `size`.
    double bevel = 0;
    Fill outline;
    double outlineWidth = 0;
    Fill rim;
    double rimWidth = 0;
    /// How far the letters stand out from the page, in the colour of their outermost line.
    double depth = 0;
    double shadow = 0;
    Color glow;

    /// The room that the lettering shrinks to stay within, outlines included; 0 is no limit.
    Size room;
    double wrapWidth = 0;
    Align align = Align::Center;
    double lineSpacing = 1.1;

    [[nodiscard]] TextStyle in(Face other) const;
    [[nodiscard]] TextStyle colored(Fill other) const;
    [[nodiscard]] TextStyle edged(Fill other, double share = 0.08) const;
    [[nodiscard]] TextStyle glowing(Color light) const;
    [[nodiscard]] TextStyle fit(double width, double height = 0) const;
    [[nodiscard]] TextStyle wrap(double width, Align side = Align::Center) const;

    /// How far the outlines reach beyond the letters, in points.
    double edge() const { return (outlineWidth + rimWidth) * size; }
};

namespace style {

/// Flat, for sentences.
TextStyle body(double size, Color ink = color::kWhite);
/// White with a dark outline: buttons, captions, numbers.
TextStyle caption(double size, Color edge = color::kInk);
/// Amounts and headings.
TextStyle gold(double size);
/// Golden handwriting, for ribbons and logos.
TextStyle script(double size);
/// Massive bevelled gold on a coloured edge: "BIG WIN".
TextStyle headline(double size, Color edge = 0xa3101f);
/// Glossy letters of any colour in a golden setting.
TextStyle jewel(double size, Color base);

}  // namespace style

namespace brush {

/// The picture's centre is the middle of the capitals, so that texts drawn at one height line up.
Picture text(std::string_view words, const TextStyle& look);
/// Any shape in the finish of lettering, centred.
Picture emblem(const Shape& form, const TextStyle& look);
/// Finishes shapes where they stand on a clear `canvas`. Each takes the fill over its own span.
Picture letter(Picture canvas, const std::vector<std::pair<Shape, Rect>>& pieces, const TextStyle& look);
/// How far the finish reaches beyond the shapes.
double finishMargin(const TextStyle& look);

}  // namespace brush
}  // namespace art
